/*
 * Lets Java call C++ proxies. NewJavaProxy puts a shared pointer into a heap handle and passes its
 * address to Java as a long; the Java handler gives that number back to Invoke for each call and
 * to Release at the end. RegisterProxyNatives connects these two functions and has to run before a
 * proxy is used, after JavaTypes is loaded.
 */
#include "Engine/Native/Jni/JniProxies.h"

#include <atomic>

#include "Engine/Core/Log.h"
#include "Engine/Native/Jni/JniValues.h"
#include "Engine/Native/NativeProxy.h"
#include "Engine/Native/NativeRuntime.h"

namespace lg::jni {
namespace {

std::atomic<int64_t> gLiveHandles{0};

/// What the Java handler's handle points at.
struct ProxyHandle {
    // Shared ownership keeps the C++ proxy alive for as long as Java holds the handle, even if
    // everyone else has let go of it.
    std::shared_ptr<NativeProxy> proxy;
};

/// A call from Java, on a Java thread: the arguments unboxed, then the
/// proxy's method. Nothing may escape into the Java frame.
void JNICALL Invoke(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args) {
    const auto* target = reinterpret_cast<const ProxyHandle*>(handle);
    if (!target || !target->proxy) return;
    try {
        LocalFrame frame(env, 16);
        const std::string name = ReadText(env, method);
        NativeArgs values;
        // java.lang.reflect.Proxy passes null instead of an empty array for a method without
        // parameters.
        const jsize n = args ? env->GetArrayLength(args) : 0;
        for (jsize i = 0; i < n; ++i) {
            jobject item = env->GetObjectArrayElement(args, i);
            ThrowIfPending(env, "reading a callback's arguments");
            values.push_back(ToNative(env, item));
            // Freed in each round, so a long argument list does not pile up references in a frame
            // made for 16.
            env->DeleteLocalRef(item);
        }
        target->proxy->Invoke(name, values);
    } catch (const std::exception& e) {
        // A pending exception would otherwise be raised in the Java caller once this function
        // returns.
        if (env->ExceptionCheck()) env->ExceptionClear();
        Log::Warn("Native callback {}: {}; ignored", target->proxy->InterfaceName(), e.what());
    } catch (...) {
        if (env->ExceptionCheck()) env->ExceptionClear();
        Log::Warn("Native callback {}: failed; ignored", target->proxy->InterfaceName());
    }
}

// Must come at most once per handle. Deleting it drops one share of the proxy, which ends only if
// no one else holds it.
void JNICALL Release(JNIEnv*, jclass, jlong handle) {
    auto* target = reinterpret_cast<ProxyHandle*>(handle);
    if (!target) return;
    delete target;
    --gLiveHandles;
}

}  // namespace

void RegisterProxyNatives(JNIEnv* env) {
    const JavaTypes& t = JavaTypes::Get();
    // The descriptors have to match the C++ parameters after the environment and class: J is the
    // handle, then the method's name and the argument array. Both end in V, so a callback hands no
    // result back to Java.
    JNINativeMethod methods[] = {
        {const_cast<char*>("invoke0"), const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)V"),
         reinterpret_cast<void*>(&Invoke)},
        {const_cast<char*>("release0"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&Release)},
    };
    env->RegisterNatives(t.proxyHandler.Class(), methods, 2);
    ThrowIfPending(env, "registering the proxy handler's native methods");
}

jobject NewJavaProxy(JNIEnv* env, const std::shared_ptr<NativeProxy>& proxy) {
    if (!proxy) return nullptr;
    const JavaTypes& t = JavaTypes::Get();
    auto handle = std::make_unique<ProxyHandle>(ProxyHandle{proxy});
    jstring name = NewText(env, proxy->InterfaceName());
    jobject java = env->CallStaticObjectMethod(t.helper.Class(), t.newProxy, name,
                                               jlong(reinterpret_cast<intptr_t>(handle.get())));
    env->DeleteLocalRef(name);
    // On failure the handle is ours still, and freed here.
    ThrowIfPending(env, "making a Java proxy of " + proxy->InterfaceName());
    // From here on only Release frees the handle. The local reference `java` keeps the proxy from
    // being collected before it is counted.
    handle.release();
    ++gLiveHandles;
    return java;
}

int64_t LiveProxyHandles() { return gLiveHandles; }

}  // namespace lg::jni
