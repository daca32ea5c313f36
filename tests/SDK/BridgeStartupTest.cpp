// The bridge's start-up at the native side: the SDK object is made once from
// the class and its factory, the run's first calls arrive in order, and a
// native SDK that cannot be had still lets start-up run once.

#include <gtest/gtest.h>

#include "SDK/Bridge/AndroidListenerCallbacks.h"
#include "tests/SDK/BridgeFixture.h"

namespace lg::test {
namespace {

using N = ORVNativeNames;

class BridgeStartupTest : public BridgeTest {};

// The bridge is taken from `Instance()` directly because the fixture's `Bridge()` clears the
// record of its making, and the first three entries expected below are that record.
TEST_F(BridgeStartupTest, TheRunsFirstCallsReachTheNativeSideInOrder) {
    int inits = 0;
    // What the SDK front does at start-up, in its order.
    ORVNativeInterface* bridge = ORVNativeInterface::Instance();
    // Leaves no entry in the expected list, as the focus listener makes no native call.
    bridge->SetGameFocusListener([](bool) {});
    bridge->SetSDKCommonCallback(std::make_shared<AndroidORVCommonCalllback>());
    // The closure runs during `Step()`, so its switch request becomes the last native call, after
    // `init`.
    bridge->Init([&] {
        ++inits;
        ORVNativeInterface::Instance()->SetFunctionSwitchCalllback(
            {FunctionType::Function_wangz, FunctionType::Function_IP}, std::make_shared<AndroidFunctionSwitchCalllback>());
    });
    EXPECT_EQ(ORVNativeInterface::Instance(), bridge) << "one shared bridge";
    ASSERT_TRUE(sdk->Fire(N::kInitCallback, "onInitSuccess"));
    EXPECT_EQ(inits, 0) << "the answer waits for the main thread";
    Step();
    EXPECT_EQ(inits, 1);

    // The class object is released once the factory has been called. `setCommonCallback` appears
    // twice: the first comes from the direct call above, the second from inside `Init`, which
    // registers its own callbacks before `init` goes out.
    const std::vector<std::string> expected = {
        "class:com.lineguard.sdk.NativeSdk()",
        "factory:getInstance()",
        "release:com.lineguard.sdk.NativeSdk()",
        "setCommonCallback(proxy:com.lineguard.sdk.CommonCallback)",
        "setEngineSdkVersion(text:lineguard-engine, text:1.0.0)",
        "setBannerAdCallback(proxy:com.lineguard.sdk.AdCallback)",
        "setInterstitialAdCallback(proxy:com.lineguard.sdk.AdCallback)",
        "setRewardAdCallback(proxy:com.lineguard.sdk.RewardAdCallback)",
        "setCommonCallback(proxy:com.lineguard.sdk.CommonCallback)",
        "init(proxy:com.lineguard.sdk.InitCallback)",
        "setFunctionSwitchCallback(text:Function_wangz,Function_IP, proxy:com.lineguard.sdk.FunctionSwitchCallback)",
    };
    EXPECT_EQ(sdk->Described(), expected);
    EXPECT_EQ(sdk->Proxies(N::kCommonCallback).size(), 2u) << "the front's and the bridge's own";
}

// One way of being without the SDK: `script` brings it about, and `nativeCalls` is the full record
// expected at the end, up to the step that failed.
struct Unavailable {
    const char* name;
    std::function<void(RecordingNativeSdk&)> script;
    std::vector<std::string> nativeCalls;
};

TEST_F(BridgeStartupTest, WithoutTheNativeSdkStartUpStillRunsOnceAndShowsFail) {
    const std::vector<Unavailable> cases = {
        {"factory fails", [](RecordingNativeSdk& s) { s.FailFactory(true); },
         {"class:com.lineguard.sdk.NativeSdk()", "factory:getInstance()", "release:com.lineguard.sdk.NativeSdk()"}},
        {"no class", [](RecordingNativeSdk& s) { s.FailClass(true); }, {"class:com.lineguard.sdk.NativeSdk()"}},
        {"no runtime", [](RecordingNativeSdk&) { NativeRuntime::Install(nullptr); }, {}},
    };
    for (const Unavailable& c : cases) {
        // The order matters: a new recorder, no bridge, then the script, and all of it before
        // `Instance()` makes the bridge and looks for the SDK. In the last case the script
        // uninstalls the recorder, which `sdk` still keeps alive so that its empty record can be
        // read.
        sdk = RecordingNativeSdk::Install();
        ORVNativeInterface::ResetForTests();
        c.script(*sdk);
        int inits = 0, showFails = 0, closes = 0;
        std::vector<CommonCallbackCode> common;
        {
            LogCapture log;
            ORVNativeInterface* bridge = ORVNativeInterface::Instance();
            EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name;
            ORVSDKCallback::commonCallback = [&](CommonCallbackCode code, const std::string&) { common.push_back(code); };
            bridge->Init([&] { ++inits; });
            EXPECT_EQ(inits, 0) << c.name << ": reported on the main thread, not at once";
            ORVSDKCallback::rewardShowFailedCallback = [&] { ++showFails; };
            bridge->showRewardAd("RV_Get_Tips", -1);
            ORVSDKCallback::interstitialDoneCallback = [&] { ++closes; };
            bridge->showInterstitialAd("IV_Fail", IVADType::IV1);
            // Questions are answered at once even here: no ad is ready, and a config number is the
            // default passed in, 6.
            EXPECT_FALSE(bridge->isRewardAdReady());
            EXPECT_EQ(bridge->GetConfigInt("ShowReviewLevel", 6), 6) << c.name;
            EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.name << ": the calls themselves are no errors";
        }
        // Runs two frames, so an answer posted a second time would show as a count of 2.
        Step(2);
        EXPECT_EQ(inits, 1) << c.name;
        EXPECT_EQ(showFails, 1) << c.name;
        EXPECT_EQ(closes, 1) << c.name;
        EXPECT_EQ(common, std::vector{CommonCallbackCode::FirebaseOnlineParamGet_Failed}) << c.name;
        EXPECT_EQ(sdk->Described(), c.nativeCalls) << c.name << ": nothing more reaches the native side";
    }
}

}  // namespace
}  // namespace lg::test
