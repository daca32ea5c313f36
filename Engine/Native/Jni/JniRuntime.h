#pragma once
// The native port over a Java virtual machine, through JNI: how the bridge
// reaches the publisher's SDK on a phone. A class is opened by its binary
// name, methods are called by name with a signature built from the boxed
// argument kinds (a proxy argument passes as its interface, so overloads
// that differ by callback interface are told apart), and proxies become Java
// objects implementing their interface whose calls come back to C++ on the
// calling Java thread.
//
// Text crosses as UTF-16 through our own conversion (Engine/Text/Utf8): the
// JNI functions for "modified UTF-8" corrupt characters outside the basic
// plane. Every local reference is freed within the call that made it, and
// every global one is paired with its release.
//
// The Java half is the small helper in Engine/Native/Jni/java, which must be
// on the class path. One virtual machine per process (a JNI rule).

#include <jni.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Native/NativeRuntime.h"

namespace lg {

class JniRuntime : public NativeRuntime {
public:
    struct Options {
        std::vector<std::string> classPath;
        /// Further JVM options ("-Xcheck:jni", "-Xmx64m").
        std::vector<std::string> jvmOptions;
        /// Where the JVM's own messages go (its -Xcheck:jni warnings among
        /// them); null: its standard output.
        jint (*messages)(FILE* stream, const char* format, va_list args) = nullptr;
    };

    /// Starts the process's virtual machine; throws NativeError when it
    /// cannot start or has started before, or the helper is not on the class path.
    static std::shared_ptr<JniRuntime> Start(const Options& options);
    /// Over a virtual machine that already runs (on a phone, the app's), on
    /// a thread where the helper class can be found.
    static std::shared_ptr<JniRuntime> Attach(JavaVM* vm);
    ~JniRuntime() override;

    std::unique_ptr<NativeClass> OpenClass(std::string_view name) override;

    JavaVM* Vm() const { return mVm; }
    /// The environment of the calling thread, attaching it (as a daemon) when it is not yet.
    JNIEnv* Env() const;

    /// Global references held by this bridge right now; steady over any
    /// number of calls (the tests hold it to that).
    static int64_t LiveGlobalRefs();
    /// Native proxy halves still waiting for Java to let go of their proxy.
    static int64_t LiveProxyHandles();

private:
    explicit JniRuntime(JavaVM* vm);
    JavaVM* mVm;
};

}  // namespace lg
