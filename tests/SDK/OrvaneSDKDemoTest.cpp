// The SDK demo screen through the recording native SDK: the screen starts
// the SDK when it appears, each button, pressed through the UI, makes its
// one call (and what it logs), the channel is logged by name, the rewarded
// ad turns the SDK's toast off, only the won level counts a pass; and the
// object that shows on the Google Play channel alone.

#include <gtest/gtest.h>

#include "Engine/Core/World.h"
#include "Engine/UI/UIDriver.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "SDK/Config/ORVAndroidCNHide.h"
#include "SDK/Demo/OrvaneSDKDemo.h"
#include "SDK/Demo/OrvaneSDKDemoTexts.h"
#include "SDK/ORVSDKManager.h"
#include "support/FreshDataDir.h"
#include "support/SdkStandIn.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

using N = ORVNativeNames;
using T = sdkdemo::Texts;
// Path of the button container in the scene. The trailing slash matters, because Press appends the
// bare button name.
constexpr const char* kButtons = "SDKDemo/Screen/Buttons/";

class OrvaneSDKDemoTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        mData.Open("lg_sdkdemo_");
        standIn = &SdkStandIn::Install();
    }
    void TearDown() override {
        SdkStandIn::Uninstall();
        WorldTest::TearDown();
        mData.Close();
    }
    // Loads the scene and runs two frames, so the screen has appeared and its start-up answers
    // have arrived. The result is null if the scene holds no demo component, which is why callers
    // assert on it.
    OrvaneSDKDemo* Open() {
        EXPECT_TRUE(GetWorld().LoadSceneNow("SDKDemo"));
        Step(2);
        return GetWorld().FindFirst<OrvaneSDKDemo>();
    }
    /// Taps the button and runs the frames its answers take; the native calls it made.
    std::vector<std::string> Press(const std::string& button) {
        // Drops the calls made by the start-up and by earlier buttons, so the result holds only
        // what this press caused.
        Sdk().ClearCalls();
        UIDriver ui(GetWorld());
        EXPECT_TRUE(ui.Click(kButtons + button)) << button;
        Step(2);
        return Sdk().Described();
    }
    RecordingNativeSdk& Sdk() { return standIn->Sdk(); }

    SdkStandIn* standIn = nullptr;
    FreshDataDir mData;
};

// Compares whole lines, so a text that is only part of a longer line does not count.
bool Has(const std::deque<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(OrvaneSDKDemoTest, TheScreenStartsTheSdkWhenItAppears) {
    OrvaneSDKDemo* demo = Open();
    ASSERT_TRUE(demo);
    // Exactly one init: appearing must not start the SDK twice.
    EXPECT_EQ(Sdk().CallsOf(N::kInit).size(), 1u);
    ASSERT_EQ(Sdk().CallsOf(N::kSetUserSourceCallback).size(), 1u);
    EXPECT_EQ(Sdk().CallsOf(N::kSetUserSourceCallback)[0].Describe(),
              "setUserSourceCallback(proxy:com.lineguard.sdk.UserSourceCampaignCallback)")
        << "the three-value user source";
    // Looks at the last such call, because what matters is the state logging ends up in.
    EXPECT_EQ(Sdk().CallsOf(N::kSetLogEnable).back().Describe(), "setLogEnable(bool:true)");
    EXPECT_TRUE(Has(demo->Lines(), T::UserSource));
    EXPECT_TRUE(Has(demo->Lines(), T::SetLogEnable));
    EXPECT_TRUE(Has(demo->Lines(), T::InitDone)) << "the init answer reached the screen";
    EXPECT_TRUE(ORVSDKManager::Instance()->IsSdkInited());
}

TEST_F(OrvaneSDKDemoTest, EachButtonMakesItsCall) {
    struct Row {
        const char* button;
        // An empty list is a rule of its own: the press must make no native call at all.
        std::vector<std::string> calls;  // the native calls, in order (a prefix where the value is the SDK's)
        const char* line;                // a line the screen shows
    };
    // The expected calls follow what each press does. OnButton_Init expects none because the SDK
    // already started when the screen appeared, and the row for OnButton_ShowInterstitialAd
    // expects a text share. The three config rows stop after the key, so the default that follows
    // it is left open. Level results travel as numbers: 0 won, 1 failed, 2 retried, 3 left.
    const Row rows[] = {
        {"OnButton_Init", {}, T::Init},
        {"OnButton_UserSource", {"setUserSourceCallback(proxy:com.lineguard.sdk.UserSourceCampaignCallback)"}, T::UserSource},
        {"OnButton_SetLogEnable", {}, T::SetLogEnable},
        {"OnButton_CommonCallback", {"setCommonCallback(proxy:com.lineguard.sdk.CommonCallback)"}, T::CommonCallback},
        {"OnButton_SetGameFocusListener", {}, T::SetGameFocusListener},
        {"OnButton_ShowRewardAd", {"setShowSdkToast(bool:false)", "showRewardAd(text:RV_GetDoubleCoin, i32:-1)"},
         T::RvShowFailed},
        {"OnButton_IsReadyRV", {"isRewardAdReady()"}, T::IsReadyRV},
        {"OnButton_IsReadyIV", {"isInterstitialAdReady()"}, T::IsReadyIV},
        {"OnButton_ShowInterstitialAd", {std::string("shareText(text:") + T::ShareText + ")"}, T::Shared},
        {"OnButton_ShowBanner", {"showBannerAd(i32:2)"}, T::ShowBanner},
        {"OnButton_HideBanner", {"hideBannerAd()"}, T::HideBanner},
        {"OnShowNativeAd", {"showNativeAd(text:, f32:30, f32:870, f32:660, f32:150)"}, nullptr},
        {"OnButton_LogEventClick",
         {"onEvent(text:demo_event)", "onEvent(text:demo_event_one, text:demo_key, text:demo_value)",
          "onEvent(text:demo_event_two, text:demo_key, text:demo_value, text:demo_key_2, text:demo_value_2)",
          "onEvent(text:demo_event_map, map{demo_entry=text:demo_entry})"},
         T::LogEvent},
        {"OnButton_LevelStart", {"levelStart(text:1)"}, T::LevelStart},
        {"OnButton_LevelSucc", {"levelEnd(text:1, i32:0)"}, T::LevelSucc},
        {"OnButton_LevelFailed", {"levelEnd(text:2, i32:1)"}, T::LevelFailed},
        {"OnButton_LevelRetry", {"levelEnd(text:3, i32:2)"}, T::LevelRetry},
        {"OnButton_LevelBack", {"levelEnd(text:Demo, i32:3)"}, T::LevelBack},
        {"OnButton_GetConfigBool", {"getConfigBool(text:HasBlock"}, T::GetConfigBool},
        {"OnButton_GetConfigInt", {"getConfigInt(text:ShowReviewLevel"}, T::GetConfigInt},
        {"OnButton_GetConfigStr", {"getConfigString(text:LevelList"}, T::GetConfigStr},
        {"OnButton_GetChannel", {"getChannel()"}, nullptr},
        {"OnButton_ReviewBtn", {"review()"}, T::Review},
        {"OnButton_OpenPrivacyUrl", {"openPolicyPop()"}, T::Privacy},
        {"OnButton_OpenMoreGame", {"openMoreGame()"}, T::MoreGame},
        {"OnButton_OpenUserTermBtn", {}, T::UserTerm},
        {"OnButton_OpenLocalPush", {}, T::LocalPush},
    };
    OrvaneSDKDemo* demo = Open();
    ASSERT_TRUE(demo);
    for (const Row& r : rows) {
        const std::vector<std::string> made = Press(r.button);
        // Each expected call, in order, among the calls made.
        size_t at = 0;
        // Walks both lists once. For the rewarded ad, the toast call has to be found first, and
        // showRewardAd is then searched for only after it. Other calls in between are allowed.
        for (const std::string& want : r.calls) {
            while (at < made.size() && made[at].rfind(want, 0) != 0) ++at;
            EXPECT_LT(at, made.size()) << r.button << ": no " << want;
            // Steps past the matched call, so that one recorded call cannot satisfy two
            // expectations.
            ++at;
        }
        if (r.calls.empty()) {
            EXPECT_TRUE(made.empty()) << r.button << " makes no native call";
        }
        // A null line means that the screen text is not checked for this button.
        if (r.line) {
            EXPECT_TRUE(Has(demo->Lines(), r.line)) << r.button;
        }
    }
    // Ties the table to the scene: a button added to the screen needs a row here.
    EXPECT_EQ(std::size(rows), GetWorld().FindObject("SDKDemo/Screen/Buttons")->ChildCount())
        << "one row per button on the screen";
}

TEST_F(OrvaneSDKDemoTest, TheChannelIsLoggedByItsName) {
    // Set before the screen opens, so start-up reads of the channel get the same answer as the
    // button.
    Sdk().Answer(N::kGetChannel, "AndroidRoot");
    OrvaneSDKDemo* demo = Open();
    ASSERT_TRUE(demo);
    Press("OnButton_GetChannel");
    EXPECT_EQ(demo->Lines().back(), std::string(T::GetChannel) + "AndroidRoot");
}

TEST_F(OrvaneSDKDemoTest, OnlyTheWonLevelCountsAPass) {
    ASSERT_TRUE(Open());
    ORVSDKManager& sdk = *ORVSDKManager::Instance();
    // Only the difference counts, so the test does not depend on the counter starting at zero.
    const int before = sdk.mPassCount();
    // Starting, failing, retrying and leaving a level all have to leave the counter alone.
    for (const char* button : {"OnButton_LevelStart", "OnButton_LevelFailed", "OnButton_LevelRetry", "OnButton_LevelBack"})
        Press(button);
    EXPECT_EQ(sdk.mPassCount(), before);
    Press("OnButton_LevelSucc");
    EXPECT_EQ(sdk.mPassCount(), before + 1);
}

TEST_F(OrvaneSDKDemoTest, TheGooglePlayOnlyObjectShowsOnGooglePlayAlone) {
    struct Row {
        const char* channel;
        bool shown;
    };
    const Row rows[] = {{"GooglePlay", true}, {"AppStore_GB", false}, {"None", false}, {"HW007", false},
                        {"AndroidRoot", false}, {"nonsense", false}};
    for (const Row& r : rows) {
        Sdk().Answer(N::kGetChannel, r.channel);
        SceneObject* o = SceneObject::Create("GoogleOnly");
        // The component is added while the object is inactive, so switching it on below is what
        // brings the check into play, with the channel answer already in place.
        o->SetActive(false);
        o->AddComponent<ORVAndroidCNHide>();
        o->SetActive(true);
        // The object was just switched on, so a false here means that the component switched it
        // off again.
        EXPECT_EQ(o->ActiveSelf(), r.shown) << r.channel;
        Destroy(o);
        // Lets a frame pass after the destroy, before the next row creates another object of the
        // same name.
        Step();
    }
}

}  // namespace
}  // namespace lg::test
