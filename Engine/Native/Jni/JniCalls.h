#pragma once
// Calls by name: the method found once per name and argument descriptor
// through the helper's reflection (so its return type is known), then
// called with the arguments converted in a local frame of their own.
// Internal to Engine/Native/Jni.

#include <jni.h>

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "Engine/Native/Jni/JniCore.h"
#include "Engine/Native/NativeValue.h"

namespace lg::jni {

class MethodTable {
public:
    struct Resolved {
        jmethodID id = nullptr;
        std::string returns;  // JNI descriptor of the result
    };
    /// The method of `owner` with this name whose parameters fit `args`;
    /// found once, then remembered. Throws NativeError.
    Resolved Find(JNIEnv* env, jclass owner, std::string_view name, const NativeArgs& args, bool isStatic);

private:
    std::mutex mMutex;
    std::map<std::string, Resolved, std::less<>> mResolved;
};

/// Calls an instance method (`target` an object) or a static one (`target`
/// null, `owner` its class) and answers the boxed result. With
/// `keepObject`, an object result that is not a plain value is handed back
/// as a new global reference in `object` instead. Throws NativeError.
NativeValue CallMethod(JNIEnv* env, jclass owner, jobject target, const MethodTable::Resolved& method,
                       const NativeArgs& args, std::string_view what, GlobalRef* object = nullptr);

}  // namespace lg::jni
