#pragma once
// One entry of a loaded configuration: its key and its value (a text from a
// properties file; any property-list value from a property list).

#include <string>

#include "Engine/Storage/PropertyValue.h"

namespace lg {

struct PlayerPrefPair {
    std::string Key;
    PropertyValue Value;
};

}  // namespace lg
