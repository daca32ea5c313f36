#include "tests/Jni/JniFixture.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "SDK/Bridge/ORVNativeInterface.h"
#include "SDK/Bridge/ORVSDKCallback.h"

// The virtual machine handles its own faults with signals (a null check is a
// caught SIGSEGV); the address sanitizer must leave them to it, and the
// machine's memory is never freed, so leak checking would only list it.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0"; }

namespace lg::test {
namespace {

std::mutex gMessagesMutex;
std::vector<std::string> gMessages;

jint KeepMessage(FILE*, const char* format, va_list args) {
    char line[2048];
    const int n = std::vsnprintf(line, sizeof line, format, args);
    std::lock_guard lock(gMessagesMutex);
    gMessages.emplace_back(line);
    return n;
}

}  // namespace

std::shared_ptr<JniRuntime> TestJvm() {
    static const std::shared_ptr<JniRuntime> jvm = [] {
        JniRuntime::Options options;
        options.classPath = {LG_JNI_HELPER_JAR, LG_JNI_STANDIN_JAR};
        options.jvmOptions = {"-Xcheck:jni", "-Xmx128m"};
        options.messages = &KeepMessage;
        return JniRuntime::Start(options);
    }();
    return jvm;
}

std::vector<std::string> JvmMessages() {
    std::lock_guard lock(gMessagesMutex);
    return gMessages;
}

void JniBridgeTest::SetUp() {
    BridgeTest::SetUp();
    jvm = TestJvm();
    NativeRuntime::Install(jvm);
    standIn = jvm->OpenClass("com.lineguard.sdk.StandIn")->CallStaticObject("get", {});
    standIn->Call("reset", {});
}

void JniBridgeTest::TearDown() {
    // -Xcheck:jni reports a broken JNI rule (a pending exception ignored, a
    // local frame overrun) as a warning line and goes on; here it fails the test.
    for (const std::string& line : JvmMessages())
        EXPECT_EQ(line.find("WARNING"), std::string::npos) << "-Xcheck:jni: " << line;
    standIn.reset();
    BridgeTest::TearDown();
}

std::vector<std::string> JniBridgeTest::JavaCalls() {
    std::vector<std::string> out;
    const NativeValue calls = standIn->Call("calls", {});
    if (const NativeList* list = calls.List())
        for (const NativeValue& v : list->items) out.push_back(v.Text() ? *v.Text() : v.Describe());
    return out;
}

}  // namespace lg::test
