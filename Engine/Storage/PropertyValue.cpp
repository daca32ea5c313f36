/*
 * Compares property values, finds and replaces dictionary entries, and turns a value into text.
 * Arrays and dictionaries hold further values in vectors, so comparing and printing both recurse
 * until they reach plain ones.
 */
#include "Engine/Storage/PropertyValue.h"

#include <fmt/format.h>

#include "Engine/Core/DateText.h"

namespace lg {

bool PropertyArray::operator==(const PropertyArray& o) const { return items == o.items; }
// Order counts: {a: 1, b: 2} and {b: 2, a: 1} are not equal.
bool PropertyDict::operator==(const PropertyDict& o) const { return entries == o.entries; }

// A replaced value keeps its key's place. A new key goes last, which may move the entries and
// leave pointers from an earlier Get dangling.
void PropertyDict::Put(std::string key, PropertyValue value) {
    for (auto& [k, v] : entries)
        if (k == key) {
            v = std::move(value);
            return;
        }
    entries.emplace_back(std::move(key), std::move(value));
}

const PropertyValue* PropertyDict::Get(std::string_view key) const {
    for (const auto& [k, v] : entries)
        if (k == key) return &v;
    return nullptr;
}

std::string PropertyValue::ToText() const {
    struct Visitor {
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(int64_t v) const { return fmt::format("{}", v); }
        std::string operator()(double v) const { return fmt::format("{}", v); }
        // Without its own overload a float would widen to double, and 0.1f would print as
        // 0.10000000149011612 instead of 0.1.
        std::string operator()(float v) const { return fmt::format("{}", v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(std::chrono::sys_seconds v) const {
            // The count since the epoch is carried over unchanged, so no time zone shift enters
            // and the "Z" holds.
            return FormatIsoDateTime(std::chrono::local_seconds(v.time_since_epoch())) + "Z";
        }
        std::string operator()(const PropertyBytes& v) const { return fmt::format("({} bytes)", v.bytes.size()); }
        std::string operator()(const PropertyArray& a) const {
            std::string out = "[";
            for (size_t i = 0; i < a.items.size(); ++i) out += (i ? ", " : "") + a.items[i].ToText();
            return out + "]";
        }
        std::string operator()(const PropertyDict& d) const {
            std::string out = "{";
            for (size_t i = 0; i < d.entries.size(); ++i)
                out += (i ? ", " : "") + d.entries[i].first + ": " + d.entries[i].second.ToText();
            return out + "}";
        }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace lg
