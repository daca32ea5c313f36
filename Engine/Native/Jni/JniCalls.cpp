/*
 * Turns a method name and boxed arguments into one JNI call. Find asks the Java helper for the
 * fitting method and remembers its id and result descriptor; CallMethod picks the JNI function
 * from that descriptor and boxes what comes back. Both keep their local references in a frame of
 * their own, so whatever outlives the call leaves as a boxed value or a global reference. Java
 * exceptions become NativeError on the way.
 */
#include "Engine/Native/Jni/JniCalls.h"

#include <vector>

#include "Engine/Native/Jni/JniValues.h"
#include "Engine/Native/NativeRuntime.h"

namespace lg::jni {

// The key holds the name and the argument descriptors but not the owner, so one table must serve
// one class only. A call of "init" without arguments is kept under "init()".
MethodTable::Resolved MethodTable::Find(JNIEnv* env, jclass owner, std::string_view name, const NativeArgs& args,
                                        bool isStatic) {
    std::string parameters = "(";
    for (const NativeValue& a : args) parameters += Descriptor(a);
    parameters += ")";
    std::string key = std::string(name) + parameters;
    {
        std::lock_guard lock(mMutex);
        // Answers a copy, so the caller may use it after the lock is gone.
        if (auto it = mResolved.find(key); it != mResolved.end()) return it->second;
    }
    // The lookup runs without the mutex, so no lock is held while Java code runs. Two threads may
    // then resolve the same key at once.
    const JavaTypes& t = JavaTypes::Get();
    LocalFrame frame(env, 8);
    jstring javaName = NewText(env, name);
    jstring javaParameters = NewText(env, parameters);
    jobject method = env->CallStaticObjectMethod(t.helper.Class(), t.findMethod, owner, javaName, javaParameters,
                                                 jboolean(isStatic));
    // Checked before the next call into Java, which must not be made with an exception pending.
    ThrowIfPending(env, "no method " + key);
    auto returns = static_cast<jstring>(env->CallStaticObjectMethod(t.helper.Class(), t.returnDescriptor, method));
    ThrowIfPending(env, "reading the result type of " + key);
    Resolved resolved{env->FromReflectedMethod(method), ReadText(env, returns)};
    ThrowIfPending(env, "resolving " + key);
    std::lock_guard lock(mMutex);
    // If another thread stored this key first, emplace leaves that entry in place and it is the
    // one answered.
    return mResolved.emplace(std::move(key), std::move(resolved)).first->second;
}

NativeValue CallMethod(JNIEnv* env, jclass owner, jobject target, const MethodTable::Resolved& m,
                       const NativeArgs& args, std::string_view what, GlobalRef* object) {
    // Every reference the arguments and the result make ends with this frame.
    LocalFrame frame(env, jint(16 + 2 * args.size()));
    std::vector<jvalue> values;
    values.reserve(args.size());
    for (const NativeValue& a : args) values.push_back(ToArgument(env, a));
    const jvalue* v = values.data();
    const bool isStatic = target == nullptr;
    NativeValue out;
    // The first letter of the descriptor decides: "I" takes the int call, while
    // "Ljava/lang/String;" and "[I" both reach the default case. An empty descriptor counts as
    // void.
    switch (m.returns.empty() ? 'V' : m.returns[0]) {
        case 'V':
            isStatic ? env->CallStaticVoidMethodA(owner, m.id, v) : env->CallVoidMethodA(target, m.id, v);
            break;
        case 'Z': {
            const jboolean r = isStatic ? env->CallStaticBooleanMethodA(owner, m.id, v)
                                        : env->CallBooleanMethodA(target, m.id, v);
            out = NativeValue(r != JNI_FALSE);
            break;
        }
        case 'B':
            // Byte and short keep their sign when widened, so the byte 0xFF arrives as -1; a char
            // is unsigned, so 0xFFFF arrives as 65535.
            out = NativeValue(int32_t(isStatic ? env->CallStaticByteMethodA(owner, m.id, v)
                                               : env->CallByteMethodA(target, m.id, v)));
            break;
        case 'S':
            out = NativeValue(int32_t(isStatic ? env->CallStaticShortMethodA(owner, m.id, v)
                                               : env->CallShortMethodA(target, m.id, v)));
            break;
        case 'C':
            out = NativeValue(int32_t(isStatic ? env->CallStaticCharMethodA(owner, m.id, v)
                                               : env->CallCharMethodA(target, m.id, v)));
            break;
        case 'I':
            out = NativeValue(int32_t(isStatic ? env->CallStaticIntMethodA(owner, m.id, v)
                                               : env->CallIntMethodA(target, m.id, v)));
            break;
        case 'J':
            out = NativeValue(int64_t(isStatic ? env->CallStaticLongMethodA(owner, m.id, v)
                                               : env->CallLongMethodA(target, m.id, v)));
            break;
        case 'F':
            out = NativeValue(float(isStatic ? env->CallStaticFloatMethodA(owner, m.id, v)
                                             : env->CallFloatMethodA(target, m.id, v)));
            break;
        case 'D':
            out = NativeValue(double(isStatic ? env->CallStaticDoubleMethodA(owner, m.id, v)
                                              : env->CallDoubleMethodA(target, m.id, v)));
            break;
        default: {
            jobject r = isStatic ? env->CallStaticObjectMethodA(owner, m.id, v)
                                 : env->CallObjectMethodA(target, m.id, v);
            // The result may be used only once no exception is pending.
            ThrowIfPending(env, what);
            if (object) {
                if (!r) throw NativeError(std::string(what) + " answered null");
                *object = GlobalRef(env, r);
                return {};
            }
            return ToNative(env, r);
        }
    }
    // After a primitive or void call that threw, the value in `out` means nothing; this throws
    // before it can be answered.
    ThrowIfPending(env, what);
    return out;
}

}  // namespace lg::jni
