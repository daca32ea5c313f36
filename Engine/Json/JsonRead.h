#pragma once
// The one guarded way to read JSON that comes from outside: saves,
// preferences, templates, settings and hint files all go through ParseJson.
// It never throws and never recurses without bound: a document nested
// deeper than the limit, larger than the limit, or that the library refuses
// for any reason (bad syntax, a number beyond the double range, ...) is
// nothing and one line saying why, without the library's tag.
//
//   std::string error;
//   std::optional<nlohmann::json> doc = ParseJson(text, error);
//   if (!doc) Log::Error("{}: {}", file, error);   // "not valid JSON: ..."
//
// The value helpers below read numbers without nlohmann's silent narrowing.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lg {

struct JsonLimits {
    /// Arrays and objects inside one another; the library's own tree
    /// operations (copy, compare, dump) recurse, so this bounds their stack.
    size_t maxDepth = 128;
    /// The whole text; a file above it is refused before it is parsed.
    size_t maxBytes = size_t(16) << 20;
    /// Whether // and /* */ comments are allowed (hand-written data files).
    bool comments = false;
};

/// The document in `text`, or nothing with `error` set to one printable line.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error, const JsonLimits& limits = {});

/// Dumps without ever throwing: malformed UTF-8 in a text becomes U+FFFD.
std::string DumpJson(const nlohmann::json& value, int indent = -1);
/// A value as a short text for a message: cut to about `maxChars`.
std::string JsonPreview(const nlohmann::json& value, size_t maxChars = 40);

/// A whole number that fits an int, or nothing (nlohmann alone would cut 1.5
/// to 1 and wrap large numbers silently).
std::optional<int> JsonInt(const nlohmann::json& value);
/// A whole number of any size, saturated to the int64 range (an unsigned one
/// above it reads as the int64 maximum); nothing for anything else.
std::optional<int64_t> JsonWhole(const nlohmann::json& value);
/// A number that fits a finite float, or nothing (a double beyond the float
/// range would otherwise become infinity).
std::optional<float> JsonFloat(const nlohmann::json& value);

}  // namespace lg
