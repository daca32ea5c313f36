// Every ad of the game through the whole SDK layer to the desktop native
// SDK, headless: the simulated panels show, count down on frames and answer
// through the bridge's proxies and the main-thread queue. Each case runs in
// the normal mode and in "no fill", where every show fails at once. The
// music stops while an ad runs and plays again after it, whatever its end.

#include <gtest/gtest.h>

#include "Engine/NativeSdk/DesktopNativeSdk.h"
#include "Engine/Platform/ApplicationFocus.h"
#include "Engine/NativeSdk/SimulatedAdViews.h"
#include "Engine/Audio/AudioSource.h"
#include "Framework/Audio/AudioManager.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Data/UserInfo.h"
#include "Game/Hint/LevelTipManager.h"
#include "Game/Flow/GameController.h"
#include "Game/Level/BasicLevelLogic.h"
#include "Game/UI/Screens/UIGame/UIGame.h"
#include "Game/UI/Screens/UIWin/UIWin.h"
#include "SDK/IRewardModule.h"
#include "SDK/SDKUtilityTool.h"
#include "support/GameFixture.h"
#include "MMO/Module/MMOModuleRules.h"

namespace lg::test {
namespace {

namespace V = SimulatedAdViews;
constexpr float kRewardedSeconds = 0.5f;
constexpr float kInterstitialSeconds = 0.25f;
constexpr int kReward = MMOModuleRules::kNoTaskReward;

class AdChainTest : public GameTest, public ::testing::WithParamInterface<bool> {
protected:
    void InstallSdk() override {
        DesktopSdkSettings settings = DesktopSdkSettings::Load();
        settings.rewardedSeconds = kRewardedSeconds;
        settings.interstitialSeconds = kInterstitialSeconds;
        settings.noFill = NoFill();
        sdk = DesktopNativeSdk::Install(std::move(settings));
    }
    static bool NoFill() { return GetParam(); }
    static LevelInfo Basic() { return UserInfo::GetLevelInfoByType(LevelType::Basic); }
    static void SetBasic(int cur, int max) { UserInfo::SetLevelInfoByType(LevelType::Basic, {cur, max, LevelType::Basic}); }
    static bool MusicPlays() {
        AudioSource* music = AudioManager::MusicSource();
        return music && music->IsPlaying();
    }
    static bool TipShown() { return UIManager::GetInstance()->IsShown(CommonConst::UITip); }
    /// Taps something that plays an ad, and checks what the ad's first frames look like.
    void TapForAnAd(const std::string& path) {
        ASSERT_TRUE(MusicPlays()) << "the music plays before the ad";
        ASSERT_TRUE(Click(path));
        EXPECT_FALSE(MusicPlays()) << "the music stops while the ad runs";
        Step();
        EXPECT_EQ(sdk->AdShowing(), !NoFill()) << "the panel is up, unless there is no fill";
    }
    /// Steps until the ad has answered and the game has taken the answer.
    void StepUntilTheAdEnds() {
        ASSERT_TRUE(StepUntil([] { return !SDKUtilityTool::IsAdRunning(); }, 120));
        Step();
        EXPECT_FALSE(sdk->AdShowing());
        EXPECT_TRUE(MusicPlays()) << "the music plays again after the ad";
    }
    std::string Panel(const char* name) { return std::string(V::kRootName) + "/" + name + "/Panel/" + V::kCloseName; }

    std::shared_ptr<DesktopNativeSdk> sdk;
};

TEST_P(AdChainTest, TheSkipButtonsAdSkipsTheLevelWhenItPays) {
    SetBasic(2, 9);
    ASSERT_TRUE(EnterLevel(2));
    TapForAnAd(GamePath(UIGame::kBtnSkip));
    if (!NoFill()) {
        EXPECT_EQ(Runner().curLvID, 100002) << "nothing before the ad pays";
    }
    StepUntilTheAdEnds();
    if (NoFill()) {
        EXPECT_EQ(Runner().curLvID, 100002);
        EXPECT_TRUE(TipShown()) << "the ad-failed tip";
    } else {
        EXPECT_EQ(Runner().curLvID, 100003);
        EXPECT_EQ(Basic(), (LevelInfo{3, 9, LevelType::Basic}));
        EXPECT_FALSE(TipShown());
    }
}

TEST_P(AdChainTest, TheHintButtonsAdClosedEarlyPaysNothing) {
    SetBasic(1, 9);  // the hint button shows from here; level 1 has a recorded hint
    ASSERT_TRUE(EnterLevel(1));
    TapForAnAd(GamePath(UIGame::kBtnTip));
    if (!NoFill()) {
        Step(5);
        ASSERT_TRUE(Click(Panel(V::kRewardedName))) << "the close button ends it early";
    }
    StepUntilTheAdEnds();
    EXPECT_FALSE(LevelTipManager::Instance()->IsHintShown());
    EXPECT_TRUE(TipShown()) << "closed early or not shown: the ad-failed tip either way";

    if (NoFill()) return;
    ASSERT_TRUE(StepUntil([] { return !TipShown(); }));
    TapForAnAd(GamePath(UIGame::kBtnTip));
    StepUntilTheAdEnds();
    EXPECT_TRUE(LevelTipManager::Instance()->IsHintShown()) << "watched to the end: the hint";
}

TEST_P(AdChainTest, TheWinScreensAdClaimPaysTheMultipliedReward) {
    ASSERT_TRUE(EnterLevel(1));
    UserInfo::SetMMOLevel(4);  // the needle runs from here on
    Runner().OnGameWin();
    ASSERT_TRUE(StepUntil([] { return UIManager::GetInstance()->IsShown(CommonConst::UIWin); }));
    auto* win = UIManager::GetInstance()->GetForm<UIWin>(CommonConst::UIWin);
    ASSERT_NE(win, nullptr);
    Step(3);
    const int extra = win->ExtraReward();
    const int before = UserInfo::Key();
    TapForAnAd("Canvas/Normal/UIWin/AdMultiplyButton");
    StepUntilTheAdEnds();
    if (NoFill()) {
        EXPECT_EQ(UserInfo::Key(), before) << "nothing for an ad that did not show";
        EXPECT_FALSE(win->IsClaimed());
        return;
    }
    EXPECT_EQ(UserInfo::Key(), before + kReward + extra) << "the multiple shown at the tap";
    EXPECT_TRUE(win->IsClaimed());
    // On to the next level, behind the success interstitial.
    ASSERT_TRUE(StepUntil([this] { return Runner().curLvID == 100002 && Runner().levelObject; }, 300));
}

TEST_P(AdChainTest, BackToMainWaitsForTheInterstitial) {
    ASSERT_TRUE(EnterLevel(1));
    TapForAnAd(GamePath(UIGame::kBtnBack));
    if (!NoFill()) {
        Step(int(kInterstitialSeconds * 60) / 2);
        EXPECT_EQ(Root().GameSceneState(), SceneState::Game) << "the scene waits for the ad";
        EXPECT_FALSE(Root().IsChangingScene());
    }
    ASSERT_TRUE(StepUntilScene(SceneState::Main));
    EXPECT_FALSE(SDKUtilityTool::IsAdRunning());
}

TEST_P(AdChainTest, LosingTheWindowsFocusPausesTheMusicThroughTheSdk) {
    ASSERT_TRUE(EnterLevel(1));
    ASSERT_TRUE(MusicPlays());
    ApplicationFocus::Change(false);
    Step(2);  // the platform's report, then the SDK's answer, each on the main thread
    EXPECT_FALSE(MusicPlays());
    ApplicationFocus::Change(true);
    Step(2);
    EXPECT_TRUE(MusicPlays());
}

INSTANTIATE_TEST_SUITE_P(Fill, AdChainTest, ::testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "NoFill" : "Normal"; });

}  // namespace
}  // namespace lg::test
