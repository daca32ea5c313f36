// The game's flow through its real start-up: Start hands over to Main behind
// the fade, Main and Game swap, the level runner places levels, and the
// in-level screen presents verdicts, with the faults of the flow mended
// (a scene change during another, a missing level, a verdict that outlives
// its screen).

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/ParticleSystem.h"
#include "Framework/Config/LevelCfg.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "Game/Flow/GameController.h"
#include "Game/Hint/LevelTipManager.h"
#include "Game/Level/BasicLevelLogic.h"
#include "Game/UI/Screens/UIGame/UIGame.h"
#include "support/SdkStandIn.h"
#include "support/GameFixture.h"

namespace lg::test {
namespace {

class GameFlowTest : public GameTest {
protected:
    static int LevelStarts(int id) { return int(SdkStandIn::Current().Count("levelStart(text:" + std::to_string(id) + ")")); }
    static LevelInfo Basic() { return UserInfo::GetLevelInfoByType(LevelType::Basic); }
    static void SetBasic(int cur, int max) { UserInfo::SetLevelInfoByType(LevelType::Basic, {cur, max, LevelType::Basic}); }
    // A missing object gives -1, which fails the comparisons with 0 and 1 as well as those for a
    // grown image, instead of crashing the test.
    static float Scale(SceneObject* o) { return o ? o->GetTransform().LocalScale().x : -1; }
    // Looks at the whole chain of parents, so a button that is active itself but sits under an
    // inactive parent counts as not shown.
    bool Shown(const char* child) {
        SceneObject* o = GetWorld().FindObject(GamePath(child));
        return o && o->ActiveInHierarchy();
    }
};

TEST_F(GameFlowTest, StartUpHandsOverToMainBehindTheFade) {
    EXPECT_EQ(Root().GameSceneState(), SceneState::Main);
    EXPECT_EQ(GetWorld().ActiveScene().Name(), "Main");
    EXPECT_EQ(Root().Owner().GetScene(), &GetWorld().PersistentScene()) << "the root survives scene changes";
    EXPECT_EQ(GetWorld().TargetFrameRate(), 60);
    EXPECT_EQ(SdkStandIn::Current().Count("showBannerAd(i32:2)"), 1u);
    EXPECT_EQ(SdkStandIn::Current().ModuleCount("StartGame"), 1u);
    // Being a child of the root, which is in the persistent scene, the runner outlives scene
    // changes too.
    EXPECT_EQ(Runner().Owner().Parent(), &Root().Owner()) << "the runner lives on the root";
}

TEST_F(GameFlowTest, TheSceneLoadsAfterTheFadeInAndTheStateSwitchesHalfASecondLater) {
    Root().ChangeSceneState(SceneState::Game);
    // The second count begins where the first stops, so the two waits are measured apart. Each
    // loop gives up at 200 frames, and the range checks below then fail.
    int framesToLoad = 0, framesToSwitch = 0;
    while (GetWorld().ActiveScene().Name() != "Game" && framesToLoad < 200) Step(), ++framesToLoad;
    while (Root().GameSceneState() != SceneState::Game && framesToSwitch < 200) Step(), ++framesToSwitch;
    // 0.5 s of fade (30 frames plus the frame the tween starts on), then 0.5 s on the timer.
    EXPECT_NEAR(framesToLoad, 31, 2);
    EXPECT_NEAR(framesToSwitch, 31, 2);
    EXPECT_TRUE(UIManager::GetInstance()->IsShown(CommonConst::UITransition)) << "the fade-out follows the switch";
    EXPECT_TRUE(StepUntilScene(SceneState::Game, 40));
}

TEST_F(GameFlowTest, ASecondSceneChangeWhileOneRunsIsIgnored) {
    Root().ChangeSceneState(SceneState::Game);
    // Frame 10 falls within the fade-in of about 31 frames. The 40 frames after it lead to frame
    // 50, past the load at about 31 and before the switch at about 62, so the two requests hit
    // both halves of the running change.
    Step(10);
    Root().ChangeSceneState(SceneState::Main);  // during the fade-in
    Step(40);
    Root().ChangeSceneState(SceneState::Main);  // after the load, before the switch
    ASSERT_TRUE(StepUntilScene(SceneState::Game));
    Step(120);
    EXPECT_EQ(Root().GameSceneState(), SceneState::Game);
    EXPECT_EQ(GetWorld().ActiveScene().Name(), "Game");
    // One level start shows that the Game scene was entered once, with no detour through Main in
    // the 120 frames before.
    EXPECT_EQ(LevelStarts(100001), 1);
}

TEST_F(GameFlowTest, EnteringALevelPlacesItUnderTheRunnerWithItsScreen) {
    ASSERT_TRUE(EnterLevel(1));
    // This pointer is kept for its address: after the replay it is compared with the new copy but
    // no longer followed.
    SceneObject* level = Runner().levelObject.Get();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name(), "Level_001") << "the copy-name marker is removed";
    EXPECT_EQ(level->Parent(), &Runner().Owner());
    EXPECT_EQ(Runner().curLvID, 100001);
    EXPECT_EQ(Label(GamePath(UIGame::kTxtLevelNum)), "Level 1");
    EXPECT_EQ(Label(GamePath(UIGame::kTxtLevelTitle)), "First Line");
    EXPECT_EQ(LevelStarts(100001), 1);

    Runner().ReplayGame();
    EXPECT_EQ(LevelStarts(100001), 1) << "a replay reports no second level start";
    ASSERT_NE(Runner().levelObject.Get(), nullptr);
    EXPECT_NE(Runner().levelObject.Get(), level) << "a fresh copy";
}

TEST_F(GameFlowTest, AGameTypeOtherThanBasicOpensTheScreensButStartsNoLevel) {
    // The type is set before the scene change so that it is already in place when the Game scene
    // opens and decides whether to start a level.
    UserInfo::SetCurLevelType(LevelType::Rewards);
    Root().ChangeSceneState(SceneState::Game);
    ASSERT_TRUE(StepUntilScene(SceneState::Game));
    EXPECT_NE(GameForm(), nullptr);
    EXPECT_TRUE(UIManager::GetInstance()->IsShown(CommonConst::UIGame));
    EXPECT_EQ(Runner().levelObject.Get(), nullptr);
    EXPECT_EQ(SdkStandIn::Current().CountPrefix("levelStart("), 0u) << "no level start reported";
}

// Both cases damage level 2 in the table in memory. The first erases its row; the second brings
// the row back through operator[] and gives it a template name that has no file. Entering still
// succeeds each time, because the scene and its screen open without a level, and the round ends in
// Main, where the next one starts.
TEST_F(GameFlowTest, AMissingLevelIsOneErrorAndTheBackButtonStillWorks) {
    struct Case {
        const char* what;
        void (*breakIt)();
    } cases[] = {
        {"no row", [] { LevelCfgMgr::Instance().Dict().erase(100002); }},
        {"no template", [] { LevelCfgMgr::Instance().Dict()[100002].templateName = "No_Such_Level"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.breakIt();
        // Opened after the damage is done, so the single error counted is the one from entering
        // the level.
        LogCapture log;
        ASSERT_TRUE(EnterLevel(2));
        EXPECT_EQ(Runner().levelObject.Get(), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << (log.Lines().empty() ? "" : log.Lines().back().text);
        EXPECT_TRUE(UIManager::GetInstance()->IsShown(CommonConst::UIGame)) << "the screen survives";
        EXPECT_EQ(Label(GamePath(UIGame::kTxtLevelNum)), "Level 2");
        ASSERT_TRUE(Click(GamePath(UIGame::kBtnBack)));
        EXPECT_TRUE(StepUntilScene(SceneState::Main));
    }
}

TEST_F(GameFlowTest, BackToMainDestroysTheLevelAndChangesSceneOnlyAfterTheInterstitial) {
    ASSERT_TRUE(EnterLevel(1));
    SdkStandIn::Current().HoldInterstitials(true);
    ASSERT_TRUE(Click(GamePath(UIGame::kBtnBack)));
    EXPECT_EQ(Runner().levelObject.Get(), nullptr) << "the level goes before the ad shows";
    EXPECT_EQ(SdkStandIn::Current().Count("showInterstitialAd(text:IV_Back, i32:1)"), 1u);
    // A scene change takes about 62 frames, so after 200 the game is still in Game because it
    // waits for the ad, not because the change is slow.
    Step(200);
    EXPECT_EQ(Root().GameSceneState(), SceneState::Game);
    EXPECT_FALSE(Root().IsChangingScene());
    ASSERT_TRUE(SdkStandIn::Current().CloseHeldInterstitial());
    EXPECT_TRUE(StepUntilScene(SceneState::Main));
    EXPECT_EQ(SdkStandIn::Current().Count("levelEnd(text:100001, i32:3)"), 1u);
}

// With no level placed, the end is reported under the id -1, with the same result code 3 as when
// going back from a level.
TEST_F(GameFlowTest, LeavingTheGameSceneReportsTheExitEvenWithoutALevel) {
    UserInfo::SetCurLevelType(LevelType::Rewards);
    Root().ChangeSceneState(SceneState::Game);
    ASSERT_TRUE(StepUntilScene(SceneState::Game));
    Root().ChangeSceneState(SceneState::Main);
    ASSERT_TRUE(StepUntilScene(SceneState::Main));
    EXPECT_EQ(SdkStandIn::Current().Count("levelEnd(text:-1, i32:3)"), 1u);
}

TEST_F(GameFlowTest, SkipsGoWhereTheProgressRulesSay) {
    ASSERT_TRUE(EnterLevel(1));
    // The highest level is set well above the current one to show that a skip moves the current
    // level and leaves the highest alone: {3, 10} becomes {1, 10}.
    SetBasic(3, 10);
    Runner().Skip2Lv(0);
    EXPECT_EQ(Basic(), (LevelInfo{1, 10, LevelType::Basic})) << "below 1 goes to level 1";
    EXPECT_EQ(Runner().curLvID, 100001);
    Runner().Skip2Lv(3);
    EXPECT_EQ(Runner().curLvID, 100003);
    EXPECT_EQ(Runner().levelObject->Name(), "Level_003");
    EXPECT_EQ(Label(GamePath(UIGame::kTxtLevelNum)), "Level 3");
}

// The win runs for about two seconds: after 60 frames the image is grown and the progress
// untouched, and by frame 122 it has shrunk to nothing and the continuation has run. That raises
// {1, 1} to {2, 2} and moves the runner's id to 100002, while the object in the scene is still the
// level just won.
TEST_F(GameFlowTest, AWinPopsTheImageThenAdvancesAndSavesTheProgress) {
    ASSERT_TRUE(EnterLevel(1));
    UIGame* form = GameForm();
    ASSERT_NE(form, nullptr);
    int mmoLevel = UserInfo::MMOLevel();
    EventUtil::SendMessage(GameEventID::GameWin);
    EXPECT_TRUE(form->mResultMask->ActiveInHierarchy());
    EXPECT_TRUE(Root().WinFx()->IsPlaying());
    Step(60);
    EXPECT_GT(Scale(form->mWinImage.Get()), 0.9f) << "grown after 1 s";
    EXPECT_EQ(Basic().CurSelectLv, 1) << "nothing advances before the animation ends";
    Step(62);
    EXPECT_EQ(Scale(form->mWinImage.Get()), 0.0f);
    EXPECT_EQ(Basic(), (LevelInfo{2, 2, LevelType::Basic}));
    EXPECT_EQ(UserInfo::MMOLevel(), mmoLevel + 1);
    EXPECT_EQ(SdkStandIn::Current().Count("levelEnd(text:100001, i32:0)"), 1u);
    EXPECT_EQ(SdkStandIn::Current().ModuleCount("EndGame"), 1u);
    EXPECT_EQ(Runner().curLvID, 100002);
    EXPECT_EQ(Runner().levelObject->Name(), "Level_001") << "the won level stays behind the win screen";
    // The progress is loaded again before the last check, so that it tests what was stored and not
    // what was left in memory.
    Reopen();
    UserData::Load();
    EXPECT_EQ(Basic(), (LevelInfo{2, 2, LevelType::Basic})) << "saved";
}

TEST_F(GameFlowTest, AFailPopsTheImageThenAnInterstitialThenTheSameLevelAgain) {
    ASSERT_TRUE(EnterLevel(1));
    UIGame* form = GameForm();
    SceneObject* before = Runner().levelObject.Get();
    // Same timing as a win, but the continuation comes with an ad and a new copy of the level. The
    // progress stays at {1, 1}, and since the level is only repeated, no second start is reported.
    EventUtil::SendMessage(GameEventID::GameFail);
    Step(60);
    EXPECT_GT(Scale(form->mFailImage.Get()), 0.9f);
    EXPECT_EQ(SdkStandIn::Current().Count("showInterstitialAd(text:IV_Fail, i32:0)"), 0u);
    Step(62);
    EXPECT_EQ(SdkStandIn::Current().Count("showInterstitialAd(text:IV_Fail, i32:0)"), 1u);
    EXPECT_NE(Runner().levelObject.Get(), before) << "placed again";
    EXPECT_EQ(Runner().curLvID, 100001);
    EXPECT_FALSE(form->mResultMask->ActiveInHierarchy());
    EXPECT_EQ(Basic(), (LevelInfo{1, 1, LevelType::Basic}));
    EXPECT_EQ(LevelStarts(100001), 1);
}

TEST_F(GameFlowTest, TheVerdictMaskBlocksTheButtons) {
    ASSERT_TRUE(EnterLevel(1));
    EventUtil::SendMessage(GameEventID::GameFail);
    Step();
    // The results of the clicks are left unchecked, since a blocked click is what is wanted. What
    // counts is that neither button asked for its ad or began a scene change.
    Click(GamePath(UIGame::kBtnReplay));
    Click(GamePath(UIGame::kBtnBack));
    EXPECT_EQ(SdkStandIn::Current().Count("showInterstitialAd(text:IV_Retry, i32:1)"), 0u);
    EXPECT_EQ(SdkStandIn::Current().Count("showInterstitialAd(text:IV_Back, i32:1)"), 0u);
    EXPECT_FALSE(Root().IsChangingScene());
}

TEST_F(GameFlowTest, LeavingDuringTheWinAnimationCancelsItsContinuation) {
    ASSERT_TRUE(EnterLevel(1));
    EventUtil::SendMessage(GameEventID::GameWin);
    // Ten frames are far from the end of the animation at about 120. The scene change and the 180
    // frames after it go well beyond that point, so a continuation still alive would have advanced
    // the progress by then.
    Step(10);
    Runner().Back2Main();
    ASSERT_TRUE(StepUntilScene(SceneState::Main));
    Step(180);
    EXPECT_EQ(Basic(), (LevelInfo{1, 1, LevelType::Basic})) << "no progress after going back";
    EXPECT_EQ(SdkStandIn::Current().ModuleCount("EndGame"), 0u);
}

TEST_F(GameFlowTest, ReplayButtonShowsTheRetryInterstitialAndResetsTheLevel) {
    ASSERT_TRUE(EnterLevel(1));
    SceneObject* before = Runner().levelObject.Get();
    ASSERT_TRUE(Click(GamePath(UIGame::kBtnReplay)));
    EXPECT_EQ(SdkStandIn::Current().Count("showInterstitialAd(text:IV_Retry, i32:1)"), 1u);
    Step();  // the SDK's answer comes on the next frame
    EXPECT_NE(Runner().levelObject.Get(), before);
}

// On the highest level reached, nothing is offered up to level 3. Level 4 of 4 gets the free hint
// and the skip, and 9 of 9 the paid hint and the skip. An earlier level, such as 2 of 3, has the
// paid hint and the skip even though its number is below 4. The two hint buttons are not shown
// together in any row.
TEST_F(GameFlowTest, HintAndSkipButtonsFollowTheProgress) {
    struct Case {
        int cur, max;
        bool tip, freeTip, skip;
    } cases[] = {
        {1, 1, false, false, false}, {3, 3, false, false, false}, {4, 4, false, true, true},
        {2, 3, true, false, true},   {5, 9, true, false, true},   {9, 9, true, false, true},
    };
    ASSERT_TRUE(EnterLevel(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.cur << " of " << c.max);
        SetBasic(c.cur, c.max);
        // Changing the progress does not redraw the screen by itself here, so each row refreshes
        // it before looking at the buttons.
        GameForm()->RefreshUI();
        EXPECT_EQ(Shown(UIGame::kBtnTip), c.tip);
        EXPECT_EQ(Shown(UIGame::kBtnFreeTip), c.freeTip);
        EXPECT_EQ(Shown(UIGame::kBtnSkip), c.skip);
    }
}

TEST_F(GameFlowTest, TheHintButtonPulsesAfterTenSecondsUntilTheLevelReloads) {
    ASSERT_TRUE(EnterLevel(1));
    SetBasic(5, 9);
    GameForm()->RefreshUI();
    SceneObject* tip = GetWorld().FindObject(GamePath(UIGame::kBtnTip));
    // 590 frames are 9.8 s, just short of the ten seconds; 40 more make 10.5 s, when the pulse has
    // begun.
    Step(590);
    EXPECT_EQ(Scale(tip), 1.0f);
    Step(40);
    EXPECT_GT(Scale(tip), 1.0f) << "pulsing";
    Runner().ReplayGame();
    EXPECT_EQ(Scale(tip), 1.0f);
    // The scale is back at 1 right after the replay. Another 30 frames show that the pulse has
    // stopped, as one still running would have moved the scale again.
    Step(30);
    EXPECT_EQ(Scale(tip), 1.0f);
}

TEST_F(GameFlowTest, RewardedButtonsPayOnlyWhenTheAdPays) {
    // Level 2 of 9 is below the highest level, so the skip button is on screen to be clicked.
    SetBasic(2, 9);
    ASSERT_TRUE(EnterLevel(2));
    ASSERT_TRUE(Click(GamePath(UIGame::kBtnSkip)));
    Step();  // the SDK's answer comes on the next frame
    EXPECT_EQ(Runner().curLvID, 100002) << "no ad to show: the ad fails";
    EXPECT_TRUE(UIManager::GetInstance()->IsShown(CommonConst::UITip)) << "the ad-failed tip";
    ASSERT_TRUE(StepUntil([] { return !UIManager::GetInstance()->IsShown(CommonConst::UITip); }));

    // Makes the next rewarded ad pay, so the same click that failed before now moves the level
    // from 2 to 3. The highest level stays at 9.
    SdkStandIn::Current().PayNextRewardedAd();
    ASSERT_TRUE(Click(GamePath(UIGame::kBtnSkip)));
    Step();
    EXPECT_EQ(Runner().curLvID, 100003);
    EXPECT_EQ(Basic(), (LevelInfo{3, 9, LevelType::Basic}));
    EXPECT_EQ(SdkStandIn::Current().Count("showRewardAd(text:RV_Get_Skip, i32:-1)"), 2u) << "one failed, one paid";
}

TEST_F(GameFlowTest, HintsShowTheLevelsRecordedLine) {
    // With 1 of 9 the paid hint is offered on level 1; with 1 of 1 there would be no hint button
    // to click.
    SetBasic(1, 9);
    ASSERT_TRUE(EnterLevel(1));
    ASSERT_TRUE(Click(GamePath(UIGame::kBtnTip)));
    Step();
    EXPECT_FALSE(LevelTipManager::Instance()->IsHintShown()) << "no ad to show: no reward, no hint";
    ASSERT_TRUE(StepUntil([] { return !UIManager::GetInstance()->IsShown(CommonConst::UITip); }));

    SdkStandIn::Current().PayNextRewardedAd();
    ASSERT_TRUE(Click(GamePath(UIGame::kBtnTip)));
    Step();
    EXPECT_TRUE(LevelTipManager::Instance()->IsHintShown()) << "found by the level's name without the marker";
    Runner().ReplayGame();
    EXPECT_FALSE(LevelTipManager::Instance()->IsHintShown()) << "a reload closes the hint";

    // 4 of 4 is the progress that swaps the paid hint for the free one. No level is entered for
    // it, only the buttons are refreshed. The hint is up straight after the click, with no frame
    // stepped, because no ad has to answer first.
    SetBasic(4, 4);
    GameForm()->RefreshUI();
    ASSERT_TRUE(Click(GamePath(UIGame::kBtnFreeTip)));
    EXPECT_TRUE(LevelTipManager::Instance()->IsHintShown()) << "the free hint needs no ad";
}

TEST_F(GameFlowTest, PlusOneRaisesTheBalance) {
    ASSERT_TRUE(EnterLevel(1));
    // The balance is read first and compared with itself plus one, so the test does not depend on
    // what a new player starts with.
    int before = UserInfo::Key();
    ASSERT_TRUE(Click(GamePath(UIGame::kBtnAddKey)));
    EXPECT_EQ(UserInfo::Key(), before + 1);
}

// Adds a root with a broken config to the search and leaves the start to the test, so that the log
// capture is open before the Start scene loads.
class BrokenConfigStartTest : public GameTest {
protected:
    std::vector<std::string> ExtraRoots() const override { return {std::string(LG_TEST_FIXTURES_DIR) + "/BrokenConfig"}; }
    bool StartsGame() const override { return false; }
};

// The failed start sets StartupFailed and asks the world to quit within three frames.
// IsInitialised stays false, so the game is not taken for a running one, and the single error
// shows that nothing after the broken table adds errors of its own.
TEST_F(BrokenConfigStartTest, ABrokenConfigTableFileStopsTheGameWithOneError) {
    LogCapture log;
    ASSERT_TRUE(GetWorld().LoadSceneNow("Start"));
    Step(3);
    EXPECT_TRUE(Root().StartupFailed());
    EXPECT_TRUE(GetWorld().QuitRequested());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(Root().IsInitialised());
}

}  // namespace
}  // namespace lg::test
