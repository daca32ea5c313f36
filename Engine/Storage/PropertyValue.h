#pragma once
// A value of a property list, or of a simple key-value configuration: text,
// a whole number, a real (double or single precision), a flag, a date, raw bytes, an array, or a
// dictionary that keeps its keys in file order. Plain data.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lg {

struct PropertyValue;

struct PropertyArray {
    std::vector<PropertyValue> items;
    bool operator==(const PropertyArray&) const;
};

struct PropertyDict {
    std::vector<std::pair<std::string, PropertyValue>> entries;
    /// Adds the key, or replaces its value where it already is.
    void Put(std::string key, PropertyValue value);
    const PropertyValue* Get(std::string_view key) const;
    bool operator==(const PropertyDict&) const;
};

struct PropertyBytes {
    std::string bytes;
    bool operator==(const PropertyBytes&) const = default;
};

struct PropertyValue {
    /// Float: a real kept in single precision (property lists read double).
    enum class Kind { Text, Integer, Real, Bool, Date, Data, Array, Dict, Float };
    /// A date is a time in UTC, to the second.
    using Storage = std::variant<std::string, int64_t, double, bool, std::chrono::sys_seconds, PropertyBytes,
                                 PropertyArray, PropertyDict, float>;

    PropertyValue() = default;
    PropertyValue(std::string text) : value(std::move(text)) {}
    PropertyValue(const char* text) : value(std::string(text)) {}
    PropertyValue(int64_t v) : value(v) {}
    PropertyValue(double v) : value(v) {}
    PropertyValue(float v) : value(v) {}
    PropertyValue(bool v) : value(v) {}
    PropertyValue(std::chrono::sys_seconds v) : value(v) {}
    PropertyValue(PropertyBytes v) : value(std::move(v)) {}
    PropertyValue(PropertyArray v) : value(std::move(v)) {}
    PropertyValue(PropertyDict v) : value(std::move(v)) {}

    Kind GetKind() const { return Kind(value.index()); }
    template <typename T>
    const T* As() const {
        return std::get_if<T>(&value);
    }

    /// The value as text: a text as it is, numbers in their shortest form,
    /// "true"/"false", a date in ISO 8601 with "Z", bytes as their count, arrays
    /// and dictionaries as "[a, b]" and "{k: v}".
    std::string ToText() const;

    bool operator==(const PropertyValue& o) const { return value == o.value; }

    Storage value;
};

}  // namespace lg
