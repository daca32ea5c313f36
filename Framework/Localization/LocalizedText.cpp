/*
 * Trims an id by its outermost characters that are not white space.
 */
#include "Framework/Localization/LocalizedText.h"

namespace lg {

std::string TrimKey(std::string_view key) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    size_t first = key.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    // For " ab " first is 1 and last is 2, so 2 characters stay.
    return std::string(key.substr(first, key.find_last_not_of(kWhiteSpace) - first + 1));
}

}  // namespace lg
