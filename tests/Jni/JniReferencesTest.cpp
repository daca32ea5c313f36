// JNI references pair up: after ten thousand calls of every shape (texts,
// maps, proxies, answers, failures, callbacks) the virtual machine holds as
// many JNI references as before, counted by the machine itself (its JVMTI
// roots) and by the bridge; JNI's own checks (-Xcheck:jni) hold every test
// of the suite to the rules (the fixture).

#include <gtest/gtest.h>

#include <jvmti.h>

#include <chrono>
#include <thread>

#include "Engine/Core/MainThread.h"
#include "SDK/Bridge/AndroidListenerCallbacks.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "SDK/Bridge/ORVSDKCallback.h"
#include "tests/Jni/JniFixture.h"

namespace lg::test {
namespace {

using N = ORVNativeNames;

struct Roots {
    jlong thread = 0;       // the Java id of the thread whose local references count
    int64_t globals = 0;    // every thread's
    int64_t locals = 0;     // that thread's
};

/// The JNI references the machine holds as roots of its heap right now: the
/// global ones, and the local ones of the calling thread (the machine's own
/// threads hold some in their native methods).
Roots CountRoots(JavaVM* vm, jlong thread) {
    jvmtiEnv* ti = nullptr;
    EXPECT_EQ(vm->GetEnv(reinterpret_cast<void**>(&ti), JVMTI_VERSION_1_2), JNI_OK);
    if (!ti) return {};
    jvmtiCapabilities caps{};
    caps.can_tag_objects = 1;
    EXPECT_EQ(ti->AddCapabilities(&caps), JVMTI_ERROR_NONE);
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo* info, jlong, jlong, jlong,
                                           jlong*, jlong*, jint, void* user) -> jint {
        auto* roots = static_cast<Roots*>(user);
        if (kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL) ++roots->globals;
        if (kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL && info->jni_local.thread_id == roots->thread) ++roots->locals;
        return 0;  // the roots alone; nothing behind them
    };
    Roots roots;
    roots.thread = thread;
    EXPECT_EQ(ti->FollowReferences(0, nullptr, nullptr, &callbacks, &roots), JVMTI_ERROR_NONE);
    ti->DisposeEnvironment();
    return roots;
}

TEST_F(JniBridgeTest, TenThousandCallsLeaveTheReferenceTableFlat) {
    ORVNativeInterface& bridge = Bridge();
    bridge.Init([] {});
    ORVSDKCallback::commonCallback = nullptr;
    int answers = 0;
    ORVSDKCallback::functionSwitchCallback = [&](FunctionType, bool) { ++answers; };
    bridge.SetFunctionSwitchCalllback({FunctionType::Function_IA}, std::make_shared<AndroidFunctionSwitchCalllback>());
    Script("setRemoteText", {"LevelList", "1,2,3"});

    auto round = [&](int i) {
        switch (i % 8) {
            case 0: bridge.onEvent("level_end", ORVEventMap{{"level", std::to_string(i)}, {"stars", "3"}}); break;
            case 1: bridge.GetConfigString("LevelList", "none"); break;
            case 2: bridge.GetConfigInt("BonusDiamond", i); break;
            case 3: bridge.isRewardAdReady(); break;
            case 4: bridge.SetUserSourceCallback(std::make_shared<AndroidORVUserSourceCalllback>()); break;
            case 5: bridge.showRewardAd("RV_Get_Tips", -1); break;  // throws in Java
            case 6: bridge.onEvent("\xF0\x9F\x8E\x89", "k", "\xE4\xB8\xAD"); break;
            case 7:
                if (i % 400 == 7) Script("fireFunctionSwitch", {"Function_IA", true});
                else bridge.LevelEnd(std::to_string(i), StageResult::StageFail);
                break;
        }
        if (i % 100 == 0) Script("clear");  // the stand-in's record stays small
    };
    Script("throwOn", {N::kShowRewardAd, true});
    LogCapture quiet;
    // Threads the stand-in started and garbage it made settle first, so the
    // machine's own handles for them are not counted against the bridge.
    auto settle = [&] {
        Step();
        Script("collectGarbage");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    };
    const jlong self = *Script("currentThreadId").Int64();
    for (int i = 0; i < 200; ++i) round(i);  // every method resolved once
    settle();
    const Roots before = CountRoots(jvm->Vm(), self);
    const int64_t globalsBefore = JniRuntime::LiveGlobalRefs();

    for (int i = 0; i < 10000; ++i) round(i);
    settle();
    // The machine's own handles (threads the stand-in fired answers from)
    // can take a while to go on a loaded machine; a leak of the bridge's
    // would be one per call and never settle, so waiting for them is safe.
    Roots after = CountRoots(jvm->Vm(), self);
    for (int tries = 0; tries < 25 && (after.globals != before.globals || after.locals != before.locals); ++tries) {
        settle();
        after = CountRoots(jvm->Vm(), self);
    }
    EXPECT_EQ(after.globals, before.globals) << "global references pair up";
    EXPECT_EQ(after.locals, before.locals) << "local references end with their call";
    EXPECT_EQ(JniRuntime::LiveGlobalRefs(), globalsBefore);
    EXPECT_GT(before.globals, 0) << "the bridge's own classes and the SDK object are counted";
    EXPECT_EQ(answers, 26) << "every fired answer arrived";
    EXPECT_EQ(quiet.Count(LogLevel::Error), 200 / 8 + 10000 / 8) << "one line per failing call";

    // The proxies Java let go of release our halves too.
    for (int tries = 0; tries < 50 && JniRuntime::LiveProxyHandles() > 50; ++tries) {
        Script("collectGarbage");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_LE(JniRuntime::LiveProxyHandles(), 50) << "of " << 10200 / 8 << " user-source proxies";
}

}  // namespace
}  // namespace lg::test
