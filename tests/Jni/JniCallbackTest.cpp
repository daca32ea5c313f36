// Callbacks over JNI: the bridge's proxies become Java objects of their
// interfaces; the stand-in fires them from a Java thread of its own, and
// what the game hears runs on our main thread during the next frame.

#include <gtest/gtest.h>

#include <thread>

#include "Engine/Core/MainThread.h"
#include "SDK/Bridge/AndroidListenerCallbacks.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "SDK/Bridge/ORVSDKCallback.h"
#include "tests/Jni/JniFixture.h"

namespace lg::test {
namespace {

using N = ORVNativeNames;

bool Fired(const NativeValue& v) { return v.Bool() && *v.Bool(); }

TEST_F(JniBridgeTest, ACallbackFiredOnAJavaThreadRunsOnTheMainThread) {
    ORVNativeInterface& bridge = Bridge();
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::string> heard;
    // Marks an entry made on another thread, so that a callback on the wrong thread breaks the
    // comparison of texts below.
    auto note = [&](std::string what) {
        heard.push_back(what + (std::this_thread::get_id() == main ? "" : " OFF THE MAIN THREAD"));
    };
    bridge.Init([&] { note("init"); });
    bridge.SetGameFocusListener([&](bool focused) { note(focused ? "resume" : "pause"); });
    // The slots are static, while the lambdas refer to locals of this test, so the callbacks have
    // to run before it ends.
    ORVSDKCallback::rewardResultCallback = [&](bool rewarded) { note(rewarded ? "rewarded" : "not rewarded"); };
    ORVSDKCallback::commonCallback = [&](CommonCallbackCode code, const std::string& msg) {
        note("common " + std::to_string(int(code)) + " " + msg);
    };
    ORVSDKCallback::userSourceWithCampaignCallback = [&](bool organic, const std::string& source,
                                                         const std::string& campaign) {
        note(std::string(organic ? "organic " : "paid ") + source + " " + campaign);
    };
    ORVSDKCallback::functionSwitchCallback = [&](FunctionType type, bool on) {
        note("switch " + ORVEnumName(type) + (on ? " on" : " off"));
    };
    // The proxy object is what Java calls; it passes the answer on to the static slot filled
    // above.
    bridge.SetUserSourceCallback(std::make_shared<AndroidORVUserSourceCalllbackWithCampaignName>());
    bridge.SetFunctionSwitchCalllback({FunctionType::Function_bing},
                                      std::make_shared<AndroidFunctionSwitchCalllback>());

    EXPECT_TRUE(Fired(Script("fireInit", {true})));
    EXPECT_TRUE(Fired(Script("firePauseResume")));
    EXPECT_TRUE(Fired(Script("fireReward", {"RV_Get_Tips", int32_t(0), true})));
    EXPECT_TRUE(Fired(Script("fireCommon", {int32_t(990001), "config ready"})));
    EXPECT_TRUE(Fired(Script("fireUserSourceCampaign", {false, "ads", "spring"})));
    EXPECT_TRUE(Fired(Script("fireFunctionSwitch", {"Function_bing", true})));
    EXPECT_TRUE(heard.empty()) << "nothing runs on the Java thread";
    // Six scripts give seven calls, since firePauseResume brings both a pause and a resume. Other
    // work may be queued too, hence at least seven.
    EXPECT_GE(MainThread::Pending(), 7u);

    Step();
    // The queue keeps the order of firing. The user source was fired with false for organic, which
    // note records as "paid".
    EXPECT_EQ(heard, (std::vector<std::string>{"init", "pause", "resume", "rewarded", "common 990001 config ready",
                                               "paid ads spring", "switch Function_bing on"}));

    // One-shot slots are spent; a second init result does nothing.
    heard.clear();
    EXPECT_TRUE(Fired(Script("fireInit", {false})));
    // Without this frame the empty list would prove nothing, as a queued callback would not have
    // run yet.
    Step();
    EXPECT_TRUE(heard.empty());
}

TEST_F(JniBridgeTest, ProxiesAreJavaObjectsOfTheirInterfaces) {
    Bridge().Init([] {});
    EXPECT_EQ(*Script("describeCallback", {N::kInitCallback}).Text(), "native com.lineguard.sdk.InitCallback true true")
        << "toString, equals and hashCode answer in Java";
    EXPECT_EQ(*Script("describeCallback", {N::kRewardAdCallback}).Text(),
              "native com.lineguard.sdk.RewardAdCallback true true");
    // A proxy of an interface Java does not have is a failure of that call only.
    class Stray : public NativeProxy {
    public:
        Stray() : NativeProxy("com.lineguard.sdk.NoSuchCallback") {}
    };
    // Counted after Init, so that the proxies made there are already included and a difference at
    // the end can come from the failed call.
    const int64_t handles = JniRuntime::LiveProxyHandles();
    std::shared_ptr<NativeObject> sdk = jvm->OpenClass(N::kSdkClass)->CallStaticObject(N::kFactory, {});
    EXPECT_THROW(sdk->Call(N::kSetCommonCallback, {std::shared_ptr<NativeProxy>(std::make_shared<Stray>())}),
                 NativeError);
    EXPECT_EQ(JniRuntime::LiveProxyHandles(), handles) << "the half made for it is freed at once";
}

}  // namespace
}  // namespace lg::test
