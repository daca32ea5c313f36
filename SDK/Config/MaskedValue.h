#pragma once
// How a configuration value appears in a log line: never in the clear, since
// app keys and secrets live among them; only whether it is set and how long.

#include <string>
#include <string_view>

#include "Engine/Text/Utf8.h"

namespace lg {

/// "(empty)" or "(set, 12 characters)".
inline std::string MaskedValue(std::string_view value) {
    if (value.empty()) return "(empty)";
    return "(set, " + std::to_string(utf8::Decode(value).size()) + " characters)";
}

}  // namespace lg
