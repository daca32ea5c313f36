#pragma once
// The JNI groundwork the runtime stands on: the thread's environment, local
// frames that free every local reference of a call, counted global
// references, Java exceptions turned into NativeError, and text as UTF-16.
// Internal to Engine/Native/Jni.

#include <jni.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace lg::jni {

/// The process's virtual machine, set once when the runtime starts.
void SetVm(JavaVM* vm);
JavaVM* Vm();
/// The calling thread's environment; a thread the VM does not know is
/// attached as a daemon and detached when it ends. Throws NativeError.
JNIEnv* Env();

/// Every local reference made while it lives is freed when it ends.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* mEnv;
};

/// A global reference, released with its owner; counted, so tests can see
/// that references pair up.
class GlobalRef {
public:
    GlobalRef() = default;
    GlobalRef(JNIEnv* env, jobject local);
    ~GlobalRef();
    GlobalRef(GlobalRef&& o) noexcept : mRef(o.mRef) { o.mRef = nullptr; }
    GlobalRef& operator=(GlobalRef&& o) noexcept;
    GlobalRef(const GlobalRef&) = delete;
    GlobalRef& operator=(const GlobalRef&) = delete;

    jobject Get() const { return mRef; }
    jclass Class() const { return static_cast<jclass>(mRef); }
    explicit operator bool() const { return mRef != nullptr; }

    static int64_t Live();

private:
    void Release();
    jobject mRef = nullptr;
};

/// Throws NativeError("<what>: <the exception's text>") when a Java
/// exception is pending, and clears it.
void ThrowIfPending(JNIEnv* env, std::string_view what);

/// UTF-8 to a Java string, through UTF-16 (malformed UTF-8 becomes U+FFFD).
jstring NewText(JNIEnv* env, std::string_view utf8);
/// A Java string to UTF-8 (a lone surrogate becomes U+FFFD).
std::string ReadText(JNIEnv* env, jstring text);
/// "com.example.Sdk" -> "com/example/Sdk".
std::string InternalName(std::string_view binaryName);

}  // namespace lg::jni
