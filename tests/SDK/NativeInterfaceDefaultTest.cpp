// The no-op bridge: no native call, nothing stored, fixed answers.

#include <gtest/gtest.h>

#include "SDK/Bridge/ORVNativeInterfaceDefault.h"
#include "tests/SDK/BridgeFixture.h"

namespace lg::test {
namespace {

// Adds nothing to BridgeTest; one test sends calls through ORVNativeInterfaceDefault and checks
// their answers, the static callbacks and the recorded native calls.
class NativeInterfaceDefaultTest : public BridgeTest {};

TEST_F(NativeInterfaceDefaultTest, AnswersAreFixedAndNothingReachesTheNativeSide) {
    ORVNativeInterfaceDefault bridge;
    EXPECT_EQ(bridge.engineSdkVersion, ORVNativeNames::kEngineSdkVersion);
    int inits = 0;
    bridge.Init([&] { ++inits; });
    EXPECT_EQ(inits, 1) << "before Init returns";
    // An empty callback has to be tested before it is run, since calling an empty std::function
    // throws.
    bridge.Init(nullptr);
    // The flag read ignores the default of true it is given, while the two reads below hand theirs
    // back.
    EXPECT_FALSE(bridge.GetConfigBool("HasBlock", true));
    EXPECT_EQ(bridge.GetConfigInt("ShowReviewLevel", 7), 7);
    EXPECT_EQ(bridge.GetConfigString("BonusLevel", "5,10"), "5,10");
    EXPECT_EQ(bridge.GetChannel(), "");
    EXPECT_FALSE(bridge.isBannerAdReady() || bridge.isVideoAdReady() || bridge.isRewardAdReady() ||
                 bridge.isInterstitialAdReady() || bridge.IsReadyNativeAd());

    bridge.SetGameFocusListener([](bool) {});
    bridge.SetRewardClickListener([] {});
    EXPECT_FALSE(ORVSDKCallback::gameFocusCallback) << "unlike the base, nothing is stored";
    EXPECT_FALSE(ORVSDKCallback::rewardClickCallback);

    bool answered = false;
    // Planted directly because the bridge's setters store nothing. Both share one flag, so an
    // answer from either ad fails the check.
    ORVSDKCallback::rewardResultCallback = [&](bool) { answered = true; };
    ORVSDKCallback::interstitialDoneCallback = [&] { answered = true; };
    bridge.showRewardAd("RV_Get_Tips", -1);
    bridge.showInterstitialAd("IV_Fail", IVADType::IV1);
    bridge.onEvent("e", "k", "v");
    bridge.shake(1, 1.0f);
    // Gives a delayed answer three steps to show up before the flag is read.
    Step(3);
    EXPECT_FALSE(answered) << "an ad show through it never answers";
    EXPECT_TRUE(sdk->Calls().empty());
}

}  // namespace
}  // namespace lg::test
