/*
 * Starts or adopts the one Java virtual machine and offers its classes and objects through the
 * engine's native interfaces. Start creates the machine and passes it to Attach, which readies the
 * shared JNI state; OpenClass then gives a class, whose static calls give objects. Each class or
 * object holds a global reference and its own method table, while the calls themselves go through
 * MethodTable and CallMethod.
 */
#include "Engine/Native/Jni/JniRuntime.h"

#include <mutex>

#include "Engine/Native/Jni/JniCalls.h"
#include "Engine/Native/Jni/JniCore.h"
#include "Engine/Native/Jni/JniProxies.h"
#include "Engine/Native/Jni/JniValues.h"

namespace lg {
namespace {

using namespace jni;

// An object's class never changes, so its table can do without the class in its keys. The table is
// not shared: a second object of the same class looks its methods up again.
class JniObject : public NativeObject {
public:
    JniObject(GlobalRef object, std::string className) : mObject(std::move(object)), mName(std::move(className)) {}

    NativeValue Call(std::string_view method, const NativeArgs& args) override {
        JNIEnv* env = Env();
        LocalFrame frame(env, 4);
        jclass type = env->GetObjectClass(mObject.Get());
        const std::string what = mName + "." + std::string(method);
        const MethodTable::Resolved m = mMethods.Find(env, type, method, args, false);
        return CallMethod(env, type, mObject.Get(), m, args, what);
    }

private:
    GlobalRef mObject;
    std::string mName;
    MethodTable mMethods;
};

class JniClass : public NativeClass {
public:
    JniClass(GlobalRef type, std::string name) : mClass(std::move(type)), mName(std::move(name)) {}

    std::shared_ptr<NativeObject> CallStaticObject(std::string_view method, const NativeArgs& args) override {
        JNIEnv* env = Env();
        const std::string what = mName + "." + std::string(method);
        const MethodTable::Resolved m = mMethods.Find(env, mClass.Class(), method, args, true);
        // Tested before the call, so a method with the wrong kind of result is not run at all. "V"
        // or "I" is refused; "[I" passes, since arrays are objects.
        if (m.returns.empty() || (m.returns[0] != 'L' && m.returns[0] != '['))
            throw NativeError(what + " answers no object");
        GlobalRef object;
        CallMethod(env, mClass.Class(), nullptr, m, args, what, &object);
        LocalFrame frame(env, 4);
        // Has to be a statement of its own before the next line, which moves `object` away.
        std::string className = ClassNameOf(env, object.Get());
        return std::make_shared<JniObject>(std::move(object), std::move(className));
    }

private:
    GlobalRef mClass;
    std::string mName;
    MethodTable mMethods;
};

std::mutex gStartMutex;
bool gStarted = false;

}  // namespace

JniRuntime::JniRuntime(JavaVM* vm) : mVm(vm) {}
JniRuntime::~JniRuntime() = default;

std::shared_ptr<JniRuntime> JniRuntime::Start(const Options& options) {
    std::lock_guard lock(gStartMutex);
    // Vm() also catches a machine that came in through Attach, where gStarted stays false.
    if (gStarted || jni::Vm()) throw NativeError("a Java virtual machine runs already; there is one per process");
    std::vector<std::string> texts;
    std::string classPath = "-Djava.class.path=";
    // The entries "a.jar" and "b.jar" give "-Djava.class.path=a.jar:b.jar".
    for (size_t i = 0; i < options.classPath.size(); ++i) classPath += (i ? ":" : "") + options.classPath[i];
    texts.push_back(classPath);
    // Signals stay the program's own (a phone's runtime, a desktop's Ctrl+C).
    texts.push_back("-Xrs");
    for (const std::string& o : options.jvmOptions) texts.push_back(o);
    std::vector<JavaVMOption> jvmOptions;
    // Takes pointers into `texts`, so that vector must be complete by now and stay unchanged until
    // the machine is created: growing it could move the strings.
    for (std::string& t : texts) jvmOptions.push_back({t.data(), nullptr});
    if (options.messages)
        jvmOptions.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(options.messages)});

    JavaVMInitArgs init{};
    init.version = JNI_VERSION_1_8;
    init.nOptions = jint(jvmOptions.size());
    init.options = jvmOptions.data();
    // An option the machine does not know makes the start fail instead of being skipped.
    init.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    const jint created = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &init);
    if (created != JNI_OK) throw NativeError("the Java virtual machine does not start (" + std::to_string(created) + ")");
    // Set before Attach, so if Attach throws, a later Start is still refused: the machine exists
    // already.
    gStarted = true;
    return Attach(vm);
}

// The order matters: Env reads what SetVm stores, and RegisterProxyNatives needs the handler class
// that JavaTypes::Load provides.
std::shared_ptr<JniRuntime> JniRuntime::Attach(JavaVM* vm) {
    SetVm(vm);
    JNIEnv* env = jni::Env();
    JavaTypes::Load(env);
    RegisterProxyNatives(env);
    return std::shared_ptr<JniRuntime>(new JniRuntime(vm));
}

JNIEnv* JniRuntime::Env() const { return jni::Env(); }

std::unique_ptr<NativeClass> JniRuntime::OpenClass(std::string_view name) {
    JNIEnv* env = Env();
    LocalFrame frame(env, 4);
    const JavaTypes& t = JavaTypes::Get();
    jstring javaName = NewText(env, name);
    jobject type = env->CallStaticObjectMethod(t.helper.Class(), t.findClass, javaName);
    ThrowIfPending(env, "no class " + std::string(name));
    // The global reference is made while the frame still holds `type`, so the class stays usable
    // after this returns.
    return std::make_unique<JniClass>(GlobalRef(env, type), std::string(name));
}

int64_t JniRuntime::LiveGlobalRefs() { return GlobalRef::Live(); }
int64_t JniRuntime::LiveProxyHandles() { return jni::LiveProxyHandles(); }

}  // namespace lg
