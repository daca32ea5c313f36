/*
 * Holds the process's virtual machine and the helpers that the other JNI code builds on. SetVm has
 * to come before the first Env, which looks the machine up and attaches the calling thread if need
 * be. Scoped types pair each frame or global reference with its release, and ThrowIfPending turns
 * a Java failure into a C++ one, leaving the environment usable again.
 */
#include "Engine/Native/Jni/JniCore.h"

#include "Engine/Native/NativeRuntime.h"
#include "Engine/Text/Utf8.h"

namespace lg::jni {
namespace {

std::atomic<JavaVM*> gVm{nullptr};
std::atomic<int64_t> gLiveGlobals{0};

/// Detaches a thread this code attached, when the thread ends.
struct AttachedThread {
    // Set only by Env after it attached the thread itself; a thread that belongs to Java or was
    // attached elsewhere is not detached from here.
    bool attached = false;
    ~AttachedThread() {
        if (JavaVM* vm = gVm.load(); attached && vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread tAttached;

}  // namespace

void SetVm(JavaVM* vm) { gVm = vm; }
JavaVM* Vm() { return gVm; }

JNIEnv* Env() {
    JavaVM* vm = gVm;
    if (!vm) throw NativeError("no Java virtual machine is running");
    JNIEnv* env = nullptr;
    const jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    // Also the way out for each later call on a thread that Env attached before.
    if (got == JNI_OK) return env;
    if (got != JNI_EDETACHED) throw NativeError("the Java virtual machine refuses this thread");
    // As a daemon, the thread does not hold up the virtual machine's shutdown.
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK)
        throw NativeError("cannot attach this thread to the Java virtual machine");
    tAttached.attached = true;
    return env;
}

LocalFrame::LocalFrame(JNIEnv* env, jint capacity) : mEnv(env) {
    if (env->PushLocalFrame(capacity) != 0) {
        // A failed push leaves an OutOfMemoryError pending. As the constructor then throws, the
        // destructor does not run and no frame is popped that was never pushed.
        env->ExceptionClear();
        throw NativeError("the Java virtual machine has no room for a call's references");
    }
}

// The null means no reference is carried to the outer frame: every local made inside is invalid
// from here on.
LocalFrame::~LocalFrame() { mEnv->PopLocalFrame(nullptr); }

// A null `local` gives an empty holder that is not counted. The count goes up only after the
// reference exists, so a failure leaves it unchanged.
GlobalRef::GlobalRef(JNIEnv* env, jobject local) {
    if (!local) return;
    mRef = env->NewGlobalRef(local);
    if (!mRef) throw NativeError("the Java virtual machine has no room for a global reference");
    ++gLiveGlobals;
}

GlobalRef::~GlobalRef() { Release(); }

GlobalRef& GlobalRef::operator=(GlobalRef&& o) noexcept {
    if (this != &o) {
        Release();
        mRef = o.mRef;
        o.mRef = nullptr;
    }
    return *this;
}

// Runs from the destructor and the noexcept move assignment, so the NativeError that Env may throw
// has to be caught here. The count drops even then, since the holder gives the reference up.
void GlobalRef::Release() {
    if (!mRef) return;
    try {
        Env()->DeleteGlobalRef(mRef);
    } catch (const NativeError&) {
        // The VM is gone or refuses the thread: nothing is left to release.
    }
    mRef = nullptr;
    --gLiveGlobals;
}

int64_t GlobalRef::Live() { return gLiveGlobals; }

void ThrowIfPending(JNIEnv* env, std::string_view what) {
    if (!env->ExceptionCheck()) return;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before the lookups below, because most JNI functions must not be called while an
    // exception is pending. The throwable was fetched first, as clearing would lose it.
    env->ExceptionClear();
    std::string text = "a Java exception";
    jclass throwable = env->FindClass("java/lang/Throwable");
    if (throwable) {
        jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
        jobject described = toString ? env->CallObjectMethod(thrown, toString) : nullptr;
        // Covers a missing toString as well as one that throws; the general text then stays in the
        // message.
        if (env->ExceptionCheck()) env->ExceptionClear();
        else if (described) text = ReadText(env, static_cast<jstring>(described));
        if (described) env->DeleteLocalRef(described);
        env->DeleteLocalRef(throwable);
    } else {
        env->ExceptionClear();
    }
    env->DeleteLocalRef(thrown);
    throw NativeError(std::string(what) + ": " + text);
}

jstring NewText(JNIEnv* env, std::string_view utf8) {
    const std::u16string units = utf8::ToUtf16(utf8);
    // The length is passed along, so a zero character inside the text does not end it. It counts
    // UTF-16 units: a character beyond U+FFFF takes two.
    jstring s = env->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size()));
    ThrowIfPending(env, "making a Java string");
    return s;
}

std::string ReadText(JNIEnv* env, jstring text) {
    // A null string reads as empty, so callers cannot tell the two apart.
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(size_t(length), u'\0');
    // Copies into our own buffer, so there is nothing to hand back to the virtual machine.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    ThrowIfPending(env, "reading a Java string");
    return utf8::FromUtf16(units);
}

std::string InternalName(std::string_view binaryName) {
    std::string out(binaryName);
    for (char& c : out)
        if (c == '.') c = '/';
    return out;
}

}  // namespace lg::jni
