#pragma once
// Our proxies as Java objects: a java.lang.reflect.Proxy of the proxy's
// interface whose handler calls back into C++ through a registered native
// method. Internal to Engine/Native/Jni.

#include <jni.h>

#include <cstdint>
#include <memory>

namespace lg {
class NativeProxy;
}

namespace lg::jni {

/// Registers the handler's native methods; once, when the runtime starts.
void RegisterProxyNatives(JNIEnv* env);
/// A new Java proxy (a local reference) for `proxy`; throws NativeError.
/// The Java side owns it: when the proxy is collected, our half is released.
jobject NewJavaProxy(JNIEnv* env, const std::shared_ptr<NativeProxy>& proxy);
/// Our halves of proxies the Java side still holds.
int64_t LiveProxyHandles();

}  // namespace lg::jni
