// The desktop native SDK behind the bridge, headless: simulated ads run to
// their end on game time and answer once, "no fill" fails every show, remote
// values come from its settings, and it serves every operation of the bridge.

#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Core/World.h"
#include "Engine/NativeSdk/DesktopNativeSdk.h"
#include "Engine/NativeSdk/SimulatedAdViews.h"
#include "Engine/Core/Resources.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIDriver.h"
#include "SDK/Bridge/AndroidListenerCallbacks.h"
#include <unistd.h>
#include "tests/SDK/BridgeFixture.h"
#include "tests/SDK/BridgeOperations.h"

namespace lg::test {
namespace {

using S = ORVSDKCallback;
namespace V = SimulatedAdViews;

// Drives the installed DesktopNativeSdk through the bridge with no real waiting. A test stores
// lambdas in the static ORVSDKCallback slots, starts an operation and calls Step to pass frames;
// thirty frames make half a second, so one frame is 1/60 s. Answers arrive on a later frame than
// the event behind them, so the frame counts below are part of what is tested. The simulated views
// are found by name in the world.
class DesktopNativeSdkTest : public BridgeTest {
protected:
    // Loads the settings first and then overwrites both ad lengths, so the frame counts in the
    // tests don't depend on what a settings file says.
    void SetUp() override {
        BridgeTest::SetUp();
        DesktopSdkSettings settings = DesktopSdkSettings::Load();
        // 0.5 s is 30 frames and the 1.0 s below is 60. Changing either value means recounting the
        // Step calls in the interstitial and rewarded tests.
        settings.interstitialSeconds = 0.5f;
        settings.rewardedSeconds = 1.0f;
        desktop = DesktopNativeSdk::Install(settings);
    }
    /// The bridge through its start-up, as the game runs it.
    ORVNativeInterface& Started() {
        // Tests reach the bridge after SetUp has installed the desktop SDK. The Init lambda holds
        // a reference to a local, so its answer has to arrive during the Step here, before this
        // method returns.
        ORVNativeInterface* bridge = ORVNativeInterface::Instance();
        bool started = false;
        bridge->Init([&] { started = true; });
        Step();
        // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and
        // don't compile in a function that returns one.
        EXPECT_TRUE(started);
        return *bridge;
    }
    // Looks up a child of the ad root by its path, such as a view's name plus "/Panel/Countdown".
    // The result is null while that view isn't in the scene, which the tests use to check that an
    // ad is gone.
    SceneObject* View(const char* name) {
        return GetWorld().FindObject(std::string(V::kRootName) + "/" + name);
    }
    // A missing label gives "(none)", so a failed comparison prints a readable text instead of
    // crashing on a null object. A label that is found must carry a Text component.
    std::string CountdownText(const char* panel) {
        SceneObject* label = View((std::string(panel) + "/Panel/Countdown").c_str());
        return label ? label->GetComponent<Text>()->GetText() : "(none)";
    }

    // The same SDK object that was installed, kept to read AdShowing and to change no-fill or
    // settings in the middle of a test.
    std::shared_ptr<DesktopNativeSdk> desktop;
};

TEST_F(DesktopNativeSdkTest, AnInterstitialShowsForAMomentAndClosesOnce) {
    ORVNativeInterface& bridge = Started();
    int done = 0;
    S::interstitialDoneCallback = [&] { ++done; };
    bridge.showInterstitialAd("IV_Success", IVADType::IV1);
    ASSERT_TRUE(View(V::kInterstitialName));
    // The countdown shows whole seconds rounded up: 0.5 s left reads 1, not 0.
    EXPECT_EQ(CountdownText(V::kInterstitialName), "Closes in 1");
    // 29 frames are about 0.483 s, one frame short of the end.
    Step(29);
    EXPECT_TRUE(desktop->AdShowing());
    EXPECT_EQ(done, 0);
    Step(1);  // half a second: the ad closes
    EXPECT_FALSE(desktop->AdShowing());
    EXPECT_EQ(done, 0) << "the answer reaches the game on the next frame";
    Step(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(View(V::kInterstitialName), nullptr);
    // A further full second, to catch a second answer from an ad that has already closed.
    Step(60);
    EXPECT_EQ(done, 1);
}

TEST_F(DesktopNativeSdkTest, ARewardedAdPaysWhenItsCountdownEnds) {
    ORVNativeInterface& bridge = Started();
    std::vector<bool> results;
    int failed = 0;
    S::rewardResultCallback = [&](bool paid) { results.push_back(paid); };
    S::rewardShowFailedCallback = [&] { ++failed; };
    EXPECT_TRUE(bridge.isRewardAdReady());
    bridge.showRewardAd("RV_Get_Tips", -1);
    EXPECT_EQ(CountdownText(V::kRewardedName), "Reward in 1");
    // 59 of the 60 frames, so the reward must not have been paid yet.
    Step(59);
    EXPECT_TRUE(results.empty());
    // Two frames: the first ends the countdown, the second brings the answer to the game.
    Step(2);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(failed, 0);
    Step(30);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(DesktopNativeSdkTest, ARewardedAdClosedEarlyAnswersUnpaidOnce) {
    ORVNativeInterface& bridge = Started();
    std::vector<bool> results;
    S::rewardResultCallback = [&](bool paid) { results.push_back(paid); };
    bridge.showRewardAd("RV_Get_Skin", -1);
    // Ten frames are about 0.17 s, well inside the one-second countdown, so the click closes an
    // unfinished ad.
    Step(10);
    UIDriver ui(GetWorld());
    ASSERT_TRUE(ui.Click(std::string(V::kRootName) + "/" + V::kRewardedName + "/Panel/" + V::kCloseName));
    Step(1);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(desktop->AdShowing());
    // Runs past the moment the countdown would have ended. A countdown that survived the close
    // would add a paid answer here.
    Step(90);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(DesktopNativeSdkTest, WithNoFillEveryShowFailsAtOnce) {
    ORVNativeInterface& bridge = Started();
    // Set after start-up, so it also shows that no-fill takes effect on an SDK already in use.
    desktop->SetNoFill(true);
    int rewardFailed = 0, interstitialDone = 0, rewardResults = 0;
    S::rewardResultCallback = [&](bool) { ++rewardResults; };
    S::rewardShowFailedCallback = [&] { ++rewardFailed; };
    S::interstitialDoneCallback = [&] { ++interstitialDone; };
    // Joined with "or", so one format that still claims to be ready is enough to fail the check.
    EXPECT_FALSE(bridge.isRewardAdReady() || bridge.isInterstitialAdReady() || bridge.IsReadyNativeAd() ||
                 bridge.isBannerAdReady());
    bridge.showRewardAd("RV_Get_Tips", -1);
    bridge.showInterstitialAd("IV_Fail", IVADType::IV1);
    bridge.showBannerAd(ORVBannerAlign::BannerCenterBottomAlign);
    bridge.ShowNativeAd(MiddleRect(), nullptr, "Native_Win");
    EXPECT_FALSE(desktop->AdShowing());
    Step(1);
    EXPECT_EQ(rewardFailed, 1);
    EXPECT_EQ(interstitialDone, 1) << "a failed interstitial ends like a closed one";
    // A show that fails is reported through the failed callback alone. An unpaid result as well
    // would answer the same request twice.
    EXPECT_EQ(rewardResults, 0);
    EXPECT_EQ(View(V::kBannerName), nullptr);
    EXPECT_EQ(View(V::kNativeName), nullptr);
}

TEST_F(DesktopNativeSdkTest, ASecondShowWhileAnAdRunsFails) {
    ORVNativeInterface& bridge = Started();
    int failed = 0, done = 0;
    S::interstitialDoneCallback = [&] { ++done; };
    bridge.showInterstitialAd("IV_Success", IVADType::IV1);
    S::rewardShowFailedCallback = [&] { ++failed; };
    bridge.showRewardAd("RV_Get_Tips", -1);
    Step(1);
    EXPECT_EQ(failed, 1);
    // The interstitial needs 30 frames and has had one. A count of 0 shows that the refused
    // rewarded ad neither ended the running one nor answered in its place.
    EXPECT_EQ(done, 0);
}

TEST_F(DesktopNativeSdkTest, BannerAndNativeAdSitWhereTheyAreAsked) {
    ORVNativeInterface& bridge = Started();
    bridge.showBannerAd(ORVBannerAlign::BannerCenterTopAlign);
    SceneObject* banner = View(V::kBannerName);
    ASSERT_TRUE(banner);
    EXPECT_NEAR(banner->GetComponent<RectTransform>()->PixelRect().y, 0, 0.5f) << "at the top edge";
    // Asked for again without hiding first: the view must then be at the new edge. Pixel y grows
    // downwards here, so the bottom edge is y plus height, 1280 on the test screen.
    bridge.showBannerAd(ORVBannerAlign::BannerCenterBottomAlign);
    Rect bottom = View(V::kBannerName)->GetComponent<RectTransform>()->PixelRect();
    EXPECT_NEAR(bottom.y + bottom.height, 1280, 0.5f) << "moved to the bottom edge";
    bridge.hideBannerAd();
    // Both removals are given one frame before the view is looked up again.
    Step(1);
    EXPECT_EQ(View(V::kBannerName), nullptr);

    RectTransform* area = MiddleRect();
    bridge.ShowNativeAd(area, nullptr, "Native_Win");
    SceneObject* box = View(V::kNativeName);
    ASSERT_TRUE(box);
    Rect shown = box->GetComponent<RectTransform>()->PixelRect(), wanted = area->PixelRect();
    EXPECT_NEAR(shown.x, wanted.x, 0.5f);
    EXPECT_NEAR(shown.y, wanted.y, 0.5f);
    EXPECT_NEAR(shown.width, wanted.width, 0.5f);
    EXPECT_NEAR(shown.height, wanted.height, 0.5f);
    bridge.RemoveNativeAd();
    Step(1);
    EXPECT_EQ(View(V::kNativeName), nullptr);
}

TEST_F(DesktopNativeSdkTest, RemoteValuesComeFromTheLocalFileElseTheDefaultSent) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lg-desktop-sdk-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "Settings");
    // The stream is a temporary, so it is closed and its text written out at the end of this
    // statement, before the settings are loaded. The values cover a number, a bool, a text, a text
    // that is no number and a list.
    std::ofstream(dir / "Settings/DesktopRemoteConfig.json")
        << R"({"ShowReviewLevel": 3, "HasBlock": true, "BonusLevel": "2,4", "BubbleDelta": "many", "Bad": [1]})";
    // The new root goes in front so that its settings file is found first, and the cache is
    // cleared so that an earlier load can't answer instead.
    Resources::PrependRoot(dir);
    Resources::ClearCache();
    // Opened before the load, so that warnings given while the file is read are counted too.
    LogCapture log;
    desktop = DesktopNativeSdk::Install(DesktopSdkSettings::Load());
    // Drops the present bridge after the new SDK is in place, so the Instance call below starts
    // afresh with it.
    ORVNativeInterface::ResetForTests();
    ORVNativeInterface& bridge = *ORVNativeInterface::Instance();
    EXPECT_EQ(bridge.GetConfigInt("ShowReviewLevel", 6), 3);
    // The file has no InviteCount, so the default sent with the query comes back.
    EXPECT_EQ(bridge.GetConfigInt("InviteCount", 20), 20);
    EXPECT_EQ(bridge.GetConfigInt("BubbleDelta", 3), 3) << "a remote text that is no number";
    EXPECT_TRUE(bridge.GetConfigBool("HasBlock", false));
    EXPECT_FALSE(bridge.GetConfigBool("Invitable", false));
    EXPECT_EQ(bridge.GetConfigString("BonusLevel", "5,10"), "2,4");
    EXPECT_EQ(bridge.GetConfigString("ShareContent", "x {0}"), "x {0}");
    EXPECT_EQ(bridge.GetChannel(), "None");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "the list, and the text read as a number";
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Puts the usual resource roots back before the directory is deleted, so later tests don't
    // look in a folder that is gone.
    UseTestResources();
    Resources::ClearCache();
    std::filesystem::remove_all(dir);
}

TEST_F(DesktopNativeSdkTest, AFailingInitStillAnswersAndTheSwitchesFollowTheSettings) {
    // Changed on the installed SDK and before Init, which has to see the failure setting when it
    // runs.
    desktop->Settings().initFails = true;
    desktop->Settings().functionSwitches = {{"Function_wangz", true}};
    std::vector<std::string> seen;
    S::commonCallback = [&](CommonCallbackCode code, const std::string&) { seen.push_back(ORVEnumName(code)); };
    S::functionSwitchCallback = [&](FunctionType t, bool on) { seen.push_back(ORVEnumName(t) + (on ? "+" : "-")); };
    ORVNativeInterface* bridge = ORVNativeInterface::Instance();
    // The listener objects carry the SDK's events to the ORVSDKCallback slots filled above.
    // Without them nothing would reach the list.
    bridge->SetSDKCommonCallback(std::make_shared<AndroidORVCommonCalllback>());
    int inits = 0;
    bridge->Init([&] { ++inits; });
    bridge->SetFunctionSwitchCalllback({FunctionType::Function_wangz, FunctionType::Function_bing},
                                       std::make_shared<AndroidFunctionSwitchCalllback>());
    Step();
    EXPECT_EQ(inits, 1);
    // The order counts: the event of the failed init first, then the switches in the order they
    // were asked for. Function_bing isn't in the settings and so reads as off.
    EXPECT_EQ(seen, (std::vector<std::string>{"FirebaseOnlineParamGet_Failed", "Function_wangz+", "Function_bing-"}));
}

TEST_F(DesktopNativeSdkTest, ServesEveryOperationOfTheBridge) {
    ORVNativeInterface& bridge = Started();
    for (const BridgeOpRow& row : BridgeOperations(MiddleRect())) {
        // A new capture for each row ties an error to the operation that logged it.
        LogCapture log;
        row.op(bridge);
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << row.name;
    }
    std::vector<std::string> served = DesktopNativeSdk::MethodNames();
    for (const char* method : ORVNativeNames::kMethods)
        EXPECT_NE(std::find(served.begin(), served.end(), method), served.end()) << method;
    // With the loop above proving that each bridge method is served, equal counts also rule out
    // served names the bridge doesn't know, as long as neither list repeats a name.
    EXPECT_EQ(served.size(), std::size(ORVNativeNames::kMethods));
}

}  // namespace
}  // namespace lg::test
