/*
 * Converts event parameters, lists and JSON between engine types and NativeValue, keeping no state
 * between calls. ToJavaObject decides how a single loosely typed value is boxed, and the any-map
 * overload of ToJavaHashMap builds on it. JSON crosses in both directions as text.
 */
#include "SDK/Bridge/Analytics.h"

#include <cstdint>

#include "Engine/Core/Log.h"
#include "Engine/Json/JsonRead.h"
#include "SDK/ORVDebugger.h"

namespace lg {

NativeValue Analytics::ToJavaHashMap(const ORVEventMap& keyValues) {
    NativeMap map;
    for (const auto& [key, value] : keyValues) map.Put(key, NativeValue(value));
    return NativeValue(std::move(map));
}

NativeValue Analytics::ToJavaHashMap(const ORVAnyMap& keyValues) {
    NativeMap map;
    for (const auto& [key, value] : keyValues) {
        NativeValue boxed = ToJavaObject(value);
        // A key whose value has no native form is dropped rather than sent with a null.
        if (!boxed.IsNull()) map.Put(key, std::move(boxed));
    }
    return NativeValue(std::move(map));
}

NativeValue Analytics::ToJavaObject(const std::any& value) {
    if (!value.has_value()) return NativeValue::Null();
    // std::any matches exact types only, with no conversion: a value stored as const char* is not
    // a std::string and ends at the log line below, as does an unsigned int.
    const std::type_info& type = value.type();
    if (type == typeid(int32_t)) return NativeValue(std::any_cast<int32_t>(value));
    if (type == typeid(int64_t)) return NativeValue(std::any_cast<int64_t>(value));
    if (type == typeid(float)) return NativeValue(std::any_cast<float>(value));
    if (type == typeid(double)) return NativeValue(std::any_cast<double>(value));
    if (type == typeid(std::string)) return NativeValue(std::any_cast<std::string>(value));
    // The native side has no boolean event parameter: it counts 1 and 0.
    if (type == typeid(bool)) return NativeValue(int32_t(std::any_cast<bool>(value) ? 1 : 0));
    Log::Info("Analytics: a value of type {} has no native form; left out", type.name());
    return NativeValue::Null();
}

NativeValue Analytics::ToJavaList(const std::vector<std::string>& texts) {
    NativeList list;
    for (const std::string& text : texts) list.items.emplace_back(text);
    return NativeValue(std::move(list));
}

// dump throws on strings that are not valid UTF-8, so the document's texts have to be UTF-8.
NativeValue Analytics::AndroidJavaJsonObject(const nlohmann::json& json) { return NativeValue(json.dump()); }

nlohmann::json Analytics::jsonObjectFromJava(const NativeValue& native) {
    const std::string* text = native.Text();
    // nullptr becomes a JSON null here, so the caller gets a document to test with is_null().
    if (!text) return nullptr;
    std::string error;
    std::optional<nlohmann::json> parsed = ParseJson(*text, error);
    // Text such as [1, 2] or 5 parses well but is no object, so it is refused like broken text.
    if (!parsed || !parsed->is_object()) {
        Log::Warn("Analytics: the native JSON object holds no JSON object");
        return nullptr;
    }
    return std::move(*parsed);
}

void Analytics::RegisterPreProperties(const nlohmann::json& json) {
    if (!json.is_object()) return;
    nlohmann::json properties = nlohmann::json::object();
    for (const auto& [key, node] : json.items()) {
        if (node.is_object() || node.is_array()) {
            ORVDebugger::LogError("Analytics: a pre-property must be a plain value; '{}' is left out", key);
            continue;
        }
        // {"on": true, "lv": 3} becomes {"on": 1, "lv": 3}; texts, numbers and nulls pass
        // unchanged.
        properties[key] = node.is_boolean() ? nlohmann::json(node.get<bool>() ? 1 : 0) : node;
    }
    // Nothing on the native side keeps pre-properties yet.
}

void Analytics::UnregisterPreProperty(const std::string&) {}
void Analytics::ClearPreProperties() {}
nlohmann::json Analytics::GetPreProperties() { return nullptr; }
void Analytics::EventObject(const std::string&, const ORVAnyMap&) {}
void Analytics::SetFirstLaunchEvent(const std::vector<std::string>&) {}

}  // namespace lg
