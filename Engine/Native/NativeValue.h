#pragma once
// A value as it crosses to a native runtime and back: the boxed forms a
// native method takes and returns (text, 32- and 64-bit integers, single and
// double floats, booleans, an ordered map with text keys, a list, a proxy),
// or null. Plain data; copies are deep except for proxies, which are shared.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lg {

class NativeProxy;
struct NativeValue;
struct NativeEntry;

/// A native hash map that remembers the order of its first puts.
struct NativeMap {
    std::vector<NativeEntry> entries;

    /// Adds the key, or replaces its value where it already is.
    void Put(std::string key, NativeValue value);
    const NativeValue* Get(std::string_view key) const;
    size_t Size() const { return entries.size(); }
    bool operator==(const NativeMap& o) const;
};

struct NativeList {
    std::vector<NativeValue> items;
    bool operator==(const NativeList& o) const;
};

struct NativeValue {
    enum class Kind { Null, Text, Int32, Int64, Float, Double, Bool, Map, List, Proxy };
    using Storage = std::variant<std::monostate, std::string, int32_t, int64_t, float, double, bool, NativeMap,
                                 NativeList, std::shared_ptr<NativeProxy>>;

    NativeValue() = default;
    NativeValue(std::string text) : value(std::move(text)) {}
    NativeValue(const char* text) : value(std::string(text)) {}
    NativeValue(int32_t v) : value(v) {}
    NativeValue(int64_t v) : value(v) {}
    NativeValue(float v) : value(v) {}
    NativeValue(double v) : value(v) {}
    NativeValue(bool v) : value(v) {}
    NativeValue(NativeMap map) : value(std::move(map)) {}
    NativeValue(NativeList list) : value(std::move(list)) {}
    NativeValue(std::shared_ptr<NativeProxy> proxy) : value(std::move(proxy)) {}

    static NativeValue Null() { return {}; }

    Kind GetKind() const { return Kind(value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    /// The value when it has that kind, else null.
    const std::string* Text() const { return std::get_if<std::string>(&value); }
    const int32_t* Int32() const { return std::get_if<int32_t>(&value); }
    const int64_t* Int64() const { return std::get_if<int64_t>(&value); }
    const float* Float() const { return std::get_if<float>(&value); }
    const double* Double() const { return std::get_if<double>(&value); }
    const bool* Bool() const { return std::get_if<bool>(&value); }
    const NativeMap* Map() const { return std::get_if<NativeMap>(&value); }
    const NativeList* List() const { return std::get_if<NativeList>(&value); }
    std::shared_ptr<NativeProxy> Proxy() const;

    /// "text:abc", "i32:5", "i64:7", "f32:2.5", "f64:2.5", "bool:true",
    /// "map{k=text:v}", "list[text:a]", "proxy:<interface>", "null": for
    /// logs and for tests that compare what crossed.
    std::string Describe() const;

    bool operator==(const NativeValue& o) const { return value == o.value; }

    Storage value;
};

struct NativeEntry {
    std::string key;
    NativeValue value;
    bool operator==(const NativeEntry& o) const { return key == o.key && value == o.value; }
};

using NativeArgs = std::vector<NativeValue>;

/// "kind" names as Describe writes them ("text", "i32", ...).
const char* KindName(NativeValue::Kind kind);
/// The arguments described and joined with ", ".
std::string DescribeArgs(const NativeArgs& args);

}  // namespace lg
