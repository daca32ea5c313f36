// The SDK front through the recording native SDK: the start-up sequence
// (init success and failure alike reach the game's start-up once), the
// remote-configuration result and the A/B group, the feature switches, the
// saved counters and the review flag across two runs, the manager's own
// rules, and the rewarded-ad chain with the reward module's hook.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/NativeSdk/DesktopNativeSdk.h"
#include "Engine/Platform/UrlOpener.h"
#include "Framework/Core/EventUtil.h"
#include "SDK/ADHelper.h"
#include "SDK/Bridge/ORVNativeInterface.h"
#include "SDK/Bridge/ORVNativeNames.h"
#include "SDK/Bridge/ORVSDKCallback.h"
#include "SDK/IGameRecord.h"
#include "SDK/ISettingStore.h"
#include "SDK/NativeTool.h"
#include "SDK/ORVSDKManager.h"
#include "SDK/SDKUtilityTool.h"
#include "SDK/SettingUtilty.h"
#include "support/SdkStandIn.h"
#include "support/TempDataDir.h"

namespace lg::test {
namespace {

using N = ORVNativeNames;

// A player record that outlives the front's resets, as the saved one does.
class TestRecord final : public IGameRecord {
public:
    // This flag is the only state the record keeps. The level answers are fixed and a jump is
    // ignored, so tests steer the record through newPlayer alone.
    bool IsNewPlayer() const override { return newPlayer; }
    void SetIsNewPlayer(bool isNew) override { newPlayer = isNew; }
    int Key() const override { return 0; }
    int MMOLevel() const override { return 1; }
    int CurrentLevel() const override { return 1; }
    int LevelCount() const override { return 80; }
    bool IsInLevel() const override { return false; }
    void JumpToLevel(int) override {}
    bool newPlayer = true;
};

class SDKFrontTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        EventUtil::Clear();
        standIn = &SdkStandIn::Install();
        SDKUtilityTool::SetGameRecord(&record);
    }
    void TearDown() override {
        // The front was given a pointer to a member of this fixture, so it has to let go before
        // the fixture is destroyed.
        SDKUtilityTool::SetGameRecord(nullptr);
        SdkStandIn::Uninstall();
        EventUtil::Clear();
        TempDataDirTest::TearDown();
    }
    RecordingNativeSdk& Sdk() { return standIn->Sdk(); }
    /// The native side reports init failure instead of success.
    void InitFails() {
        // Replaces the reaction to init: the failure is reported through the proxy passed as the
        // first argument, then the common callback gets 990002, the code for a failed remote
        // configuration. That second step needs the common callback to be registered before init
        // is called.
        Sdk().OnCall(N::kInit, [](RecordingNativeSdk& s, const NativeArgs& args) {
            args[0].Proxy()->Invoke("onInitFail", {});
            s.ProxyOf(N::kSetCommonCallback)->Invoke("onCall", {int32_t(990002), std::string("init failed")});
        });
    }
    /// Starts the SDK with a counting game start-up and runs the answers.
    void Start() {
        // The answers wait in the main-thread queue, so gameInits changes only in the drain that
        // follows.
        SDKUtilityTool::InitSDK([this] { ++gameInits; });
        MainThread::Drain();
    }
    /// A new run of the process: a fresh front over the same saved state.
    void Restart() {
        SdkStandIn::Uninstall();
        Reopen();
        standIn = &SdkStandIn::Install();
        SDKUtilityTool::SetGameRecord(&record);
        gameInits = 0;
    }
    std::vector<std::string> Events() {
        std::vector<std::string> names;
        // The first argument is the event name. It is dereferenced without a check, so this helper
        // relies on events being sent with a text name.
        for (const auto& call : Sdk().CallsOf(N::kOnEvent)) names.push_back(*call.args[0].Text());
        return names;
    }
    // Position of the first call to the method, or SIZE_MAX if it was never made. In a less-than
    // check, a missing call on the left side therefore fails.
    size_t IndexOf(const std::string& method) {
        auto calls = Sdk().Calls();
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].method == method) return i;
        return SIZE_MAX;
    }

    SdkStandIn* standIn = nullptr;
    TestRecord record;
    int gameInits = 0;
};

// The parameter says whether init fails. Both runs share one body, which keeps the two start-ups
// held to the same sequence.
class StartUpTest : public SDKFrontTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartUpTest, InitSuccessAndFailureAlikeStartTheModuleThenTheGameOnce) {
    const bool fails = GetParam();
    // Has to be scripted before InitSDK, because init is called inside it.
    if (fails) InitFails();
    SDKUtilityTool::InitSDK([this] { ++gameInits; });
    EXPECT_LT(IndexOf(N::kSetCommonCallback), IndexOf(N::kInit)) << "the common callback is registered first";
    EXPECT_TRUE(ORVSDKCallback::gameFocusCallback) << "the focus listener too";
    EXPECT_EQ(IndexOf(N::kSetFunctionSwitchCallback), SIZE_MAX) << "the switches wait for the init result";
    // Nothing has drained the queue yet, so a 1 here would mean that the game was started from
    // inside the native call.
    EXPECT_EQ(gameInits, 0) << "the answer comes on the main thread";
    MainThread::Drain();
    EXPECT_EQ(gameInits, 1);
    // Compares the entire list, so an extra, missing or reordered module call fails.
    EXPECT_EQ(standIn->Module().calls,
              (std::vector<std::string>{"SubscribeEvents", "EnableMMO", "Init"}));
    ASSERT_EQ(Sdk().CallsOf(N::kSetFunctionSwitchCallback).size(), 1u);
    EXPECT_EQ(Sdk().CallsOf(N::kSetFunctionSwitchCallback)[0].args[0].Describe(),
              "text:Function_wangz,Function_bing,Function_IA,Function_IP,Function_name,Function_other1");
    // IsINIT follows the remote configuration and not the init answer, so it is false even in the
    // run where init succeeds.
    EXPECT_EQ(SDKUtilityTool::IsINIT(), false) << "the stand-in's remote configuration fails";
    EXPECT_EQ(ORVSDKManager::Instance()->mLoginCount(), 1);
    EXPECT_EQ(Sdk().CallsOf(N::kGetChannel).size(), 2u) << "the channel is logged at start";

    // A module that reports again, and a second start, change nothing.
    SDKUtilityTool::MMOInitCallback();
    // Adds 10 instead of 1, so that a wrongly accepted second start would show as 11 and not look
    // like a repeat of the first callback.
    SDKUtilityTool::InitSDK([this] { gameInits += 10; });
    MainThread::Drain();
    EXPECT_EQ(gameInits, 1);
    EXPECT_EQ(Sdk().CallsOf(N::kInit).size(), 1u);
    EXPECT_EQ(ORVSDKManager::Instance()->mLoginCount(), 1);
}

// The generator turns the flag into a readable suffix, so the runs are listed as Succeeds and
// Fails.
INSTANTIATE_TEST_SUITE_P(Init, StartUpTest, ::testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Fails" : "Succeeds"; });

TEST_F(SDKFrontTest, ANativeSideThatAnswersAtOnceStillStartsOnce) {
    // The desktop SDK answers init inside the call; the started flag is set before it.
    SdkStandIn::Uninstall();
    // Takes the recorder's place, so Sdk() must not be used in the rest of this test. The record
    // is handed over again for the new installation.
    DesktopNativeSdk::Install(DesktopSdkSettings{});
    SDKUtilityTool::SetGameRecord(&record);
    SDKUtilityTool::InitSDK([this] {
        ++gameInits;
        // Starts again from inside the start-up itself. Without the started flag this would run
        // the start-up sequence a second time.
        SDKUtilityTool::InitSDK([] {});  // a start-up that starts again
    });
    MainThread::Drain();
    // A second drain gives anything queued during the first one a chance to run, so a late second
    // start would still be counted.
    MainThread::Drain();
    EXPECT_EQ(gameInits, 1);
    EXPECT_EQ(ORVSDKManager::Instance()->mLoginCount(), 1);
    EXPECT_TRUE(SDKUtilityTool::IsINIT()) << "the desktop SDK's remote configuration arrives";
}

// Runs three cases, each as two process runs: the first with a new player, the second with the
// same record after the flag has been cleared.
TEST_F(SDKFrontTest, TheFirstRemoteResultPutsANewPlayerInAGroupOnce) {
    struct Case {
        const char* what;
        int32_t code;
        // The remote group value. In the failed case it is 1, yet group A is expected: without an
        // arrived configuration that value must not decide the group.
        int32_t group;
        std::vector<std::string> events;
    } cases[] = {
        {"arrived, group 0", 990001, 0, {"AutoIV_Get", "ABTest_GroupA"}},
        {"arrived, group 1", 990001, 1, {"AutoIV_Get", "ABTest_GroupB"}},
        {"failed", 990002, 1, {"AutoIV_NotGet", "ABTest_GroupA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives the case an empty call list, so Events returns only what this run sent.
        Restart();
        // The record outlives Restart and the previous case cleared the flag, so it has to be set
        // again.
        record.newPlayer = true;
        standIn->ConfigArrives(c.code == 990001);
        Sdk().SetRemote("ABTest_Group", c.group);
        Start();
        EXPECT_EQ(Events(), c.events);
        // Clearing the flag is what makes the grouping happen once. If it stayed set, the next run
        // would send a group event again.
        EXPECT_FALSE(record.newPlayer);
        EXPECT_EQ(SDKUtilityTool::IsINIT(), c.code == 990001);

        Restart();  // no longer new: the next run sends no group event
        standIn->ConfigArrives(c.code == 990001);
        Start();
        EXPECT_EQ(Events().size(), 1u) << "only the auto-interstitial event";
    }
}

TEST_F(SDKFrontTest, OnlyTheCountedSwitchMarksAReward_moduleUser) {
    // The switch callback is registered only after the init result, so firing a switch before this
    // would find no listener.
    Start();
    int robux = 0;
    EventUtil::AddListener(UIEventID::ChangeRobux, EventHandlerFn::Function(&robux, [&robux](const EventArg&) { ++robux; }));
    auto fire = [this](const char* key, bool on) {
        // A fatal assertion needs a function without a return value, which is why this lambda
        // returns nothing.
        ASSERT_TRUE(Sdk().Fire(N::kFunctionSwitchCallback, "onFunctionSwitchResult", {std::string(key), on}));
        MainThread::Drain();
    };
    fire("Function_bing", true);
    EXPECT_FALSE(SDKUtilityTool::IsUserSource()) << "bing does not count while the type is Robux";
    // This is the switch that counts: it marks the user, raises one ChangeRobux event and logs the
    // user to the module.
    fire("Function_wangz", true);
    EXPECT_TRUE(SDKUtilityTool::IsUserSource());
    EXPECT_EQ(robux, 1);
    EXPECT_EQ(standIn->ModuleCount("LogMMOUser true"), 1u);
    fire("Function_IP", true);
    EXPECT_TRUE(SDKUtilityTool::IsIP);
    fire("Function_wangz", false);
    EXPECT_FALSE(SDKUtilityTool::IsUserSource());
    EXPECT_EQ(robux, 1) << "switching off raises no event";
    EXPECT_EQ(standIn->ModuleCount("LogMMOUser false"), 1u);
    fire("3", true);  // a key as its number: Function_IP
    EXPECT_TRUE(SDKUtilityTool::IsIP);
}

TEST_F(SDKFrontTest, CountersAndTheReviewFlagLastAcrossRuns) {
    // Makes -1 the first-run review level, so that CheckReviewPop(-1) below matches it.
    StaticOtherConfig::reviewLevelFirstLogin = -1;
    Start();
    ORVSDKManager* sdk = ORVSDKManager::Instance();
    EXPECT_EQ(sdk->mLoginCount(), 1);
    // Of the three results, the two successes count and leaving the level does not, which gives 2.
    // The second success uses the text overload, so both forms feed the same counter.
    sdk->LevelEnd(5, StageResult::StageSucc);
    sdk->LevelEnd(5, StageResult::StageBack);
    sdk->LevelEnd("100006", StageResult::StageSucc);
    EXPECT_EQ(sdk->mPassCount(), 2);
    EXPECT_TRUE(sdk->CheckReviewPop(-1)) << "the first run, at the first-run level";
    EXPECT_FALSE(sdk->CheckReviewPop(-1)) << "once ever";
    EXPECT_EQ(Sdk().CallsOf(N::kReview).size(), 1u);

    Restart();
    // The second start over the same saved data raises the login count to 2, while the pass count
    // stays at 2.
    Start();
    sdk = ORVSDKManager::Instance();
    EXPECT_EQ(sdk->mLoginCount(), 2);
    EXPECT_EQ(sdk->mPassCount(), 2);
    EXPECT_TRUE(sdk->mHasPoppedReview());
    EXPECT_FALSE(sdk->CheckReviewPop(-1));
    EXPECT_EQ(Sdk().CallsOf(N::kReview).size(), 0u);
}

TEST_F(SDKFrontTest, TheManagersOwnRules) {
    ORVSDKManager* sdk = ORVSDKManager::Instance();
    // Both callbacks are empty, which the manager has to accept. The last argument makes it send
    // the toast setting, and that must go out before the ad is shown.
    sdk->ShowRewardAd(ORVRVPositionName::RV_Get_Gems, nullptr, nullptr, true);
    EXPECT_LT(IndexOf(N::kSetShowSdkToast), IndexOf(N::kShowRewardAd));
    EXPECT_EQ(Sdk().CallsOf(N::kShowRewardAd)[0].Describe(), "showRewardAd(text:RV_Get_Gems, i32:-1)");
    sdk->LogTrackingEvent(TrackingEventType::GuildStart);
    // The tracking event stops at the manager and does not reach the native side.
    EXPECT_TRUE(Sdk().CallsOf(N::kLogTrackingEvent).empty());
    sdk->LevelStart(7);
    EXPECT_EQ(Sdk().CallsOf(N::kLevelStart).back().Describe(), "levelStart(text:7)");

    // The channel can come as a name or as number text, "3" being GooglePlay. "Android_Root" is
    // accepted beside the enumeration's own spelling AndroidRoot, and an unknown name or a null
    // becomes None.
    struct Case {
        NativeValue answer;
        AppChannel channel;
    } cases[] = {
        {"Android_Root", AppChannel::AndroidRoot}, {"GooglePlay", AppChannel::GooglePlay},
        {"3", AppChannel::GooglePlay},             {"Nowhere", AppChannel::None},
        {NativeValue::Null(), AppChannel::None},
    };
    for (const Case& c : cases) {
        Sdk().Answer(N::kGetChannel, c.answer);
        EXPECT_EQ(sdk->GetChannel(), c.channel) << c.answer.Describe();
    }
    Sdk().ThrowOn(N::kGetChannel);
    LogCapture log;
    EXPECT_EQ(sdk->GetChannel(), AppChannel::None) << "a failed call";
    // The channel still fails to read here, and None does not count as overseas.
    EXPECT_FALSE(SDKUtilityTool::IsOverseas());
    // The throw has to be lifted first, or the answer set next would not be reached.
    Sdk().ThrowOn(N::kGetChannel, false);
    Sdk().Answer(N::kGetChannel, "AppStore_GB");
    EXPECT_TRUE(SDKUtilityTool::IsOverseas());
}

TEST_F(SDKFrontTest, ARewardedResultRunsTheCallerThenTheModulesHookOnlyWhenPaid) {
    Start();
    std::vector<std::string> order;
    // The paid ad goes first, so the unpaid one runs with the hook count already at 1 and any
    // further hook would be noticed.
    for (bool paid : {true, false}) {
        standIn->PayNextRewardedAd(paid);
        SDKUtilityTool::PlayRewardAd(ORVRVPositionName::RV_Get_Tips, [&](bool r) {
            order.push_back(r ? "caller true" : "caller false");
            // Records the count from inside the caller's own callback. A 0 during the paid ad
            // proves that the hook had not run yet, and the 1 seen in the second pass is the one
            // left by the first.
            order.push_back("hooks so far: " + std::to_string(standIn->ModuleCount("WatchRVSuccessfully")));
        }, [&] { order.push_back("failed"); });
        // Set as soon as the ad is requested and cleared only once the queued result has run.
        EXPECT_TRUE(SDKUtilityTool::IsAdRunning());
        MainThread::Drain();
        EXPECT_FALSE(SDKUtilityTool::IsAdRunning());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"caller true", "hooks so far: 0", "caller false", "hooks so far: 1"}));
    EXPECT_EQ(standIn->ModuleCount("WatchRVSuccessfully"), 1u) << "after the caller, on a paid ad only";

    // No payment is scripted for this ad, so it ends in the failure action, and the empty result
    // callback must not be called.
    SDKUtilityTool::PlayRewardAd(ORVRVPositionName::RV_Get_Tips, nullptr, [&] { order.push_back("failed"); });
    MainThread::Drain();
    EXPECT_EQ(order.back(), "failed") << "no fill: the failure action";
    // IV2 is value 1 in its table, which is the number that crosses to the native side.
    SDKUtilityTool::PlayInterstitialAd(ORVIVAdPositionName::IV_Back, nullptr, IVType::IV2);
    EXPECT_EQ(Sdk().CallsOf(N::kShowInterstitialAd).back().Describe(), "showInterstitialAd(text:IV_Back, i32:1)");
    MainThread::Drain();
    EXPECT_FALSE(SDKUtilityTool::IsAdRunning()) << "an empty callback still ends the ad";
}

TEST_F(SDKFrontTest, LevelTrackingReportsEachLevelOnceAndTheBackEvent) {
    // The level tracking is static, so it is reset here and again at the end to keep a level from
    // leaking between tests.
    ADHelper::ResetForTests();
    ADHelper::ExitGameLauncher();
    EXPECT_EQ(Sdk().CallsOf(N::kLevelEnd).back().Describe(), "levelEnd(text:-1, i32:3)") << "without a level";
    ADHelper::EnterLevel(100003);
    // Entering the level that is already current is ignored, so neither a second levelStart nor a
    // second StartGame follows.
    ADHelper::EnterLevel(100003);
    EXPECT_EQ(Sdk().CallsOf(N::kLevelStart).size(), 1u);
    EXPECT_EQ(standIn->ModuleCount("StartGame"), 1u);
    ADHelper::ExitLevel(true);
    EXPECT_EQ(Sdk().CallsOf(N::kLevelEnd).back().Describe(), "levelEnd(text:100003, i32:0)");
    // The level stays known after it was won, so leaving the launcher reports 100003 as left and
    // not -1.
    ADHelper::ExitGameLauncher();
    EXPECT_EQ(Sdk().CallsOf(N::kLevelEnd).back().Describe(), "levelEnd(text:100003, i32:3)");
    ADHelper::ResetForTests();
}

TEST_F(SDKFrontTest, VibrationFollowsTheSwitchAndTheToolAnswersItsCallers) {
    // A store held by this test, so vibration can be switched while the sound answer stays fixed.
    struct Switches final : ISettingStore {
        bool IsSound() const override { return true; }
        void SetIsSound(bool) override {}
        bool IsShake() const override { return shake; }
        void SetIsShake(bool on) override { shake = on; }
        bool shake = false;
    } switches;
    SettingUtilty::SetStore(&switches);
    SettingUtilty::Shake(ShakeStrengthType::heavy);
    EXPECT_TRUE(Sdk().CallsOf(N::kShake).empty()) << "vibration off";
    switches.shake = true;
    SettingUtilty::Shake(ShakeStrengthType::heavy);
    ASSERT_EQ(Sdk().CallsOf(N::kShake).size(), 1u);
    EXPECT_EQ(Sdk().CallsOf(N::kShake)[0].Describe(), "shake(i64:110)") << "type 2, intensity 1";
    // The store is a local object, so its pointer has to be withdrawn before the function ends.
    SettingUtilty::SetStore(nullptr);

    // The native tool: share sends the address only, and a tool that cannot be had is one line.
    std::vector<bool> results;
    LogCapture log;
    Sdk().FailClass(true);
    // With the tool class unavailable the callback still runs, with false, so a caller waiting for
    // the result is not left hanging.
    NativeTool::Share("title", "https://example.com/invite", [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "one line, never a throw";
    Sdk().FailClass(false);
    NativeTool::Share("title", "https://example.com/invite", [&](bool ok) { results.push_back(ok); });
    NativeTool::mShake(40);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    // The title is given but does not cross to the native side.
    EXPECT_EQ(Sdk().CallsOf(N::kToolShare).back().Describe(), "share(text:https://example.com/invite)");
    EXPECT_EQ(Sdk().CallsOf(N::kToolVibrate).back().Describe(), "vibrate(i64:40)");
    // One lookup is the failed attempt and one the successful share. The failure is not
    // remembered, or the second share could not have worked, and the success is, since mShake adds
    // no third lookup.
    EXPECT_EQ(Sdk().CallsOf(std::string("class:") + N::kToolClass).size(), 2u) << "then the tool object is kept";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(ORVDebuggerTest, TheSdkSwitchHidesDebugAndWarningLinesButNeverErrors) {
    LogCapture log;
    // Opens the log fully, so that a hidden line is hidden by the SDK switch and not by the
    // minimum level.
    Log::SetMinLevel(LogLevel::Debug);
    StaticOtherConfig::isSdkLogEnabled = false;
    ORVDebugger::LogDebug("hidden {}", 1);
    ORVDebugger::LogWarning("hidden {}", 2);
    ORVDebugger::LogError("shown {}", 3);
    // The same debug call gets through once the switch is back on, which also restores the shared
    // setting.
    StaticOtherConfig::isSdkLogEnabled = true;
    ORVDebugger::LogDebug("shown {}", 4);
    EXPECT_FALSE(log.Contains("hidden"));
    EXPECT_TRUE(log.Contains("ORVSDK: shown 3", LogLevel::Error));
    EXPECT_TRUE(log.Contains("shown 4"));
    // This acts on the engine's own minimum level: off leaves only errors, on brings it back to
    // Info and not to the Debug set above.
    ORVDebugger::SetEngineLogger(false);
    EXPECT_EQ(Log::MinLevel(), LogLevel::Error);
    ORVDebugger::SetEngineLogger(true);
    EXPECT_EQ(Log::MinLevel(), LogLevel::Info);
}

TEST_F(SDKFrontTest, PagesOpenInTheBrowserOnlyForWebAddresses) {
    std::vector<std::string> opened;
    // Stands in for the real browser and keeps what it was asked to open, so the test launches
    // nothing.
    SetUrlOpenerForTests([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    ORVSDKManager::Instance()->OpenUrlByBrowser("https://example.com/terms");
    // A file address is dropped before the opener is reached, which is why only the web address is
    // in the list.
    ORVSDKManager::Instance()->OpenUrlByBrowser("file:///etc/passwd");
    // Unlike the pages above, the policy goes through the native SDK and leaves the opener alone.
    ORVSDKManager::Instance()->OpenPolicyPop();
    // The opener writes to a local list, so it is removed before that list goes out of scope.
    SetUrlOpenerForTests({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/terms"});
    EXPECT_TRUE(Sdk().CallsOf(N::kOpenUrlBrowser).empty()) << "not through the native SDK";
    EXPECT_EQ(Sdk().CallsOf(N::kOpenPolicyPop).size(), 1u);
}

}  // namespace
}  // namespace lg::test
