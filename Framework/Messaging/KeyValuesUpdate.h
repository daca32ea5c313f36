#pragma once
// The message of the message centre: a key and one value of any type.

#include <any>
#include <string>
#include <utility>

namespace lg {

class KeyValuesUpdate {
public:
    KeyValuesUpdate(std::string key, std::any value) : mKey(std::move(key)), mValue(std::move(value)) {}

    const std::string& Key() const { return mKey; }
    const std::any& Value() const { return mValue; }

private:
    std::string mKey;
    std::any mValue;
};

}  // namespace lg
