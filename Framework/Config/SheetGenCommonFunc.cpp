/*
 * Turns the text of one sheet cell into lists, vectors and dictionaries. The getters cut the cell
 * with Split, and the two-level formats cut each item again at the second separator. Numbers then
 * go through one strict parser, so every format accepts and rejects the same number text. The
 * first bad part ends the call with an exception, and no partial result is returned. No state is
 * kept between calls; the pieces in between are views into the caller's text, and results hold
 * their own copies.
 */
#include "Framework/Config/SheetGenCommonFunc.h"

#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace lg {
namespace {

// Gives one part more than there are separators, so the result is never empty: "" gives one empty
// part, and "1|2;;3|4" cut at ';' gives "1|2", "" and "3|4". The parts point into the text behind
// `str` and are valid only as long as it is.
std::vector<std::string_view> Split(std::string_view str, char split) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one step past the last character, so the end of the text closes the final part just as
    // a separator would.
    for (size_t i = 0; i <= str.size(); ++i) {
        if (i == str.size() || str[i] == split) {
            parts.push_back(str.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::string_view Trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n";
    size_t b = s.find_first_not_of(kSpace);
    // For text of nothing but blanks the start would be npos, and substr would throw.
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(kSpace) - b + 1);
}

// Accepts the text only if all of it, after trimming, is one number that fits T: " +12 " gives 12,
// while "12a" and, for an int, "3.5" give nothing.
template <typename T>
std::optional<T> TryParseNumber(std::string_view text) {
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);  // from_chars takes no plus sign
    T value{};
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // from_chars succeeds on a valid prefix, so `end` must be compared too: "12a" stops at the 'a'
    // without an error. A value too large for T is reported in `ec`.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

template <typename T>
T ParseNumber(std::string_view text, const char* what) {
    if (std::optional<T> value = TryParseNumber<T>(text)) return *value;
    throw std::invalid_argument(fmt::format("'{}' is not {}", text, what));
}

// Only the first N parts are read: "1|2|x" as two components gives 1 and 2, and the 'x' is never
// parsed. An empty item splits into one part, so it fails the count check before any number is
// parsed.
template <size_t N>
std::array<float, N> ParseComponents(std::string_view item, char split) {
    std::vector<std::string_view> parts = Split(item, split);
    if (parts.size() < N)
        throw std::out_of_range(fmt::format("'{}' has {} part(s), a vector needs {}", item, parts.size(), N));
    std::array<float, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = SheetGenCommonFunc::ParseFloat(parts[i]);
    return out;
}

Vec2 ToVec2(const std::array<float, 2>& c) { return {c[0], c[1]}; }
Vec3 ToVec3(const std::array<float, 3>& c) { return {c[0], c[1], c[2]}; }
Vec4 ToVec4(const std::array<float, 4>& c) { return {c[0], c[1], c[2], c[3]}; }

// Key and value come from the item's first and second part; `value` is given
// the second part, or nothing when the item has only one.
template <typename Map, typename KeyFn, typename ValueFn>
Map ParseDict(std::string_view str, char split1, char split2, KeyFn key, ValueFn value) {
    Map out;
    for (std::string_view item : Split(str, split1)) {
        std::vector<std::string_view> parts = Split(item, split2);
        std::optional<std::string_view> second;
        if (parts.size() > 1) second = parts[1];
        // Split gives at least one part, so parts[0] exists even for an empty item.
        auto k = key(parts[0]);
        // emplace leaves an existing entry alone and answers false, which becomes the error. Keys
        // are compared after conversion, so "1|5;01|6" repeats the integer key 1.
        if (!out.emplace(k, value(second)).second)
            throw std::invalid_argument(fmt::format("key '{}' repeats in '{}'", parts[0], str));
    }
    return out;
}

std::string TextKey(std::string_view p) { return std::string(p); }
// An empty item therefore lands on key 0: "1|2;" with integer keys and values gives {1: 2, 0: 0},
// and "0|2;" throws because key 0 repeats.
int IntKey(std::string_view p) { return p.empty() ? 0 : SheetGenCommonFunc::ParseInt(p); }
std::string TextValue(std::optional<std::string_view> p) { return p ? std::string(*p) : std::string(); }
// Only an absent second part means 0: "gold" gives 0, but "gold|" has an empty second part, which
// ParseInt rejects.
int IntValue(std::optional<std::string_view> p) { return p ? SheetGenCommonFunc::ParseInt(*p) : 0; }
float FloatValue(std::optional<std::string_view> p) { return p ? SheetGenCommonFunc::ParseFloat(*p) : 0.0f; }

}  // namespace

int SheetGenCommonFunc::ParseInt(std::string_view text) { return ParseNumber<int>(text, "a whole number"); }
std::optional<int> SheetGenCommonFunc::TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }
float SheetGenCommonFunc::ParseFloat(std::string_view text) { return ParseNumber<float>(text, "a number"); }

// Parts are copied without trimming, and an empty cell gives a list of one empty string.
std::vector<std::string> SheetGenCommonFunc::GetListString(std::string_view str, char split) {
    std::vector<std::string> out;
    for (std::string_view part : Split(str, split)) out.emplace_back(part);
    return out;
}

std::vector<int> SheetGenCommonFunc::GetListInt(std::string_view str, char split) {
    std::vector<int> out;
    // The marker must be the whole cell. With a space beside it, "-" goes on to ParseInt and
    // throws, as it does in GetListFloat, which has no marker.
    if (str == kNoListMarker) return out;
    for (std::string_view part : Split(str, split)) out.push_back(ParseInt(part));
    return out;
}

std::vector<float> SheetGenCommonFunc::GetListFloat(std::string_view str, char split) {
    std::vector<float> out;
    for (std::string_view part : Split(str, split)) out.push_back(ParseFloat(part));
    return out;
}

Vec2 SheetGenCommonFunc::GetVector2(std::string_view str, char split) { return ToVec2(ParseComponents<2>(str, split)); }
Vec3 SheetGenCommonFunc::GetVector3(std::string_view str, char split) { return ToVec3(ParseComponents<3>(str, split)); }
Vec4 SheetGenCommonFunc::GetVector4(std::string_view str, char split) { return ToVec4(ParseComponents<4>(str, split)); }

std::vector<Vec2> SheetGenCommonFunc::GetListVector2(std::string_view str, char split1, char split2) {
    std::vector<Vec2> out;
    for (std::string_view item : Split(str, split1))
        if (!item.empty()) out.push_back(GetVector2(item, split2));
    return out;
}

std::vector<Vec3> SheetGenCommonFunc::GetListVector3(std::string_view str, char split1, char split2) {
    std::vector<Vec3> out;
    // An empty cell throws here, because its one empty item has too few parts; GetListVector2
    // returns an empty list for it.
    for (std::string_view item : Split(str, split1)) out.push_back(GetVector3(item, split2));
    return out;
}

std::vector<Vec4> SheetGenCommonFunc::GetListVector4(std::string_view str, char split1, char split2) {
    std::vector<Vec4> out;
    for (std::string_view item : Split(str, split1)) out.push_back(GetVector4(item, split2));
    return out;
}

std::unordered_map<std::string, std::string> SheetGenCommonFunc::GetDictStringString(std::string_view str,
                                                                                     char split1, char split2) {
    // Text keys are not trimmed, so "gold" and " gold" are separate entries.
    return ParseDict<std::unordered_map<std::string, std::string>>(str, split1, split2, TextKey, TextValue);
}

std::unordered_map<int, std::string> SheetGenCommonFunc::GetDictIntString(std::string_view str, char split1,
                                                                          char split2) {
    return ParseDict<std::unordered_map<int, std::string>>(str, split1, split2, IntKey, TextValue);
}

std::unordered_map<std::string, int> SheetGenCommonFunc::GetDictStringInt(std::string_view str, char split1,
                                                                          char split2) {
    return ParseDict<std::unordered_map<std::string, int>>(str, split1, split2, TextKey, IntValue);
}

std::unordered_map<int, int> SheetGenCommonFunc::GetDictIntInt(std::string_view str, char split1, char split2) {
    return ParseDict<std::unordered_map<int, int>>(str, split1, split2, IntKey, IntValue);
}

std::unordered_map<int, float> SheetGenCommonFunc::GetDictIntFloat(std::string_view str, char split1, char split2) {
    return ParseDict<std::unordered_map<int, float>>(str, split1, split2, IntKey, FloatValue);
}

std::unordered_map<std::string, float> SheetGenCommonFunc::GetDictStringFloat(std::string_view str, char split1,
                                                                              char split2) {
    return ParseDict<std::unordered_map<std::string, float>>(str, split1, split2, TextKey, FloatValue);
}

}  // namespace lg
