#pragma once
// Turns engine-side values into the native runtime's boxed forms, so the
// bridge can pass event parameters to the native SDK. The bridge uses the
// text-map form (events with a map, a rewarded show with extra events); the
// rest is there for callers that need other value kinds.
//
// On our native port a hash map, a list and a boxed number are values built
// here (NativeValue), not objects made by calls into the runtime, and a
// native JSON object crosses as its JSON text.

#include <nlohmann/json.hpp>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Native/NativeValue.h"

namespace lg {

/// Event parameters, in the order the caller gives them.
using ORVEventMap = std::vector<std::pair<std::string, std::string>>;
/// Parameters of any value kind, in order.
using ORVAnyMap = std::vector<std::pair<std::string, std::any>>;

class Analytics {
public:
    /// A hash map with every entry as text, in order (an empty map stays a map).
    static NativeValue ToJavaHashMap(const ORVEventMap& keyValues);
    /// The same for values of any kind through ToJavaObject; an entry that
    /// converts to null is left out.
    static NativeValue ToJavaHashMap(const ORVAnyMap& keyValues);
    /// By the value's exact type: int32, int64, float, double and text box as
    /// themselves, a bool as the int32 1 or 0; any other type is one info
    /// line and null, and so is an empty value.
    static NativeValue ToJavaObject(const std::any& value);
    static NativeValue ToJavaList(const std::vector<std::string>& texts);

    /// A native JSON object from a document (on our port: its JSON text).
    static NativeValue AndroidJavaJsonObject(const nlohmann::json& json);
    /// The document of a native JSON object; null when it holds no JSON object.
    static nlohmann::json jsonObjectFromJava(const NativeValue& native);

    /// Checks properties meant for every later event: object and array
    /// values are refused with an error line, booleans become 1 or 0. Nothing
    /// keeps them yet, so the result is dropped.
    static void RegisterPreProperties(const nlohmann::json& json);
    static void UnregisterPreProperty(const std::string& propertyName);
    static void ClearPreProperties();
    /// Always null: no properties are kept.
    static nlohmann::json GetPreProperties();
    static void EventObject(const std::string& eventId, const ORVAnyMap& values);
    static void SetFirstLaunchEvent(const std::vector<std::string>& trackIds);
};

}  // namespace lg
