/*
 * Implements lookup, comparison and text output for the boxed values. Describe visits the stored
 * variant and calls itself for the contents of maps and lists, with DescribeArgs joining list
 * items and argument lists alike.
 */
#include "Engine/Native/NativeValue.h"

#include <fmt/format.h>

#include "Engine/Native/NativeProxy.h"

namespace lg {

// A replaced key keeps its place: putting a, b, then a again leaves the order a, b. The search is
// linear.
void NativeMap::Put(std::string key, NativeValue v) {
    for (NativeEntry& e : entries)
        if (e.key == key) {
            e.value = std::move(v);
            return;
        }
    entries.push_back({std::move(key), std::move(v)});
}

// The pointer leads into the entries vector, so a later Put may invalidate it.
const NativeValue* NativeMap::Get(std::string_view key) const {
    for (const NativeEntry& e : entries)
        if (e.key == key) return &e.value;
    return nullptr;
}

// Order counts: the same pairs put in another order compare unequal.
bool NativeMap::operator==(const NativeMap& o) const { return entries == o.entries; }
bool NativeList::operator==(const NativeList& o) const { return items == o.items; }

// Null both for another kind and for a proxy value that holds no proxy.
std::shared_ptr<NativeProxy> NativeValue::Proxy() const {
    const auto* p = std::get_if<std::shared_ptr<NativeProxy>>(&value);
    return p ? *p : nullptr;
}

// These names match the prefixes in Describe by hand; change both together.
const char* KindName(NativeValue::Kind kind) {
    switch (kind) {
        case NativeValue::Kind::Null: return "null";
        case NativeValue::Kind::Text: return "text";
        case NativeValue::Kind::Int32: return "i32";
        case NativeValue::Kind::Int64: return "i64";
        case NativeValue::Kind::Float: return "f32";
        case NativeValue::Kind::Double: return "f64";
        case NativeValue::Kind::Bool: return "bool";
        case NativeValue::Kind::Map: return "map";
        case NativeValue::Kind::List: return "list";
        case NativeValue::Kind::Proxy: return "proxy";
    }
    return "?";
}

std::string NativeValue::Describe() const {
    // One overload per variant alternative. The prefixes keep apart values that print alike, such
    // as i32:5 and i64:5.
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(const std::string& v) const { return "text:" + v; }
        std::string operator()(int32_t v) const { return fmt::format("i32:{}", v); }
        std::string operator()(int64_t v) const { return fmt::format("i64:{}", v); }
        std::string operator()(float v) const { return fmt::format("f32:{}", v); }
        std::string operator()(double v) const { return fmt::format("f64:{}", v); }
        std::string operator()(bool v) const { return v ? "bool:true" : "bool:false"; }
        std::string operator()(const NativeMap& m) const {
            std::string out = "map{";
            for (size_t i = 0; i < m.entries.size(); ++i) {
                if (i) out += ", ";
                out += m.entries[i].key + "=" + m.entries[i].value.Describe();
            }
            return out + "}";
        }
        // DescribeArgs describes each item in turn, so nested lists print as list[list[i32:1]].
        std::string operator()(const NativeList& l) const { return "list[" + DescribeArgs(l.items) + "]"; }
        std::string operator()(const std::shared_ptr<NativeProxy>& p) const {
            return p ? "proxy:" + p->InterfaceName() : std::string("null");
        }
    };
    return std::visit(Visitor{}, value);
}

std::string DescribeArgs(const NativeArgs& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += args[i].Describe();
    }
    return out;
}

}  // namespace lg
