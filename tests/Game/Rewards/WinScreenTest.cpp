// The win screens through the real game: a basic level is won as the runner
// wins it, the win screen opens, and the claims are taken by tapping. The
// balance changes exactly once per showing by the right amount, whatever the
// order of "no thanks" and an ad result, and the next level loads in the
// same scene, also behind an interstitial that stays open for a while. The
// multiplier under the needle and the amounts it gives are checked alone.

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Game/Data/UserInfo.h"
#include "Game/Flow/GameController.h"
#include "Game/Level/BasicLevelLogic.h"
#include "Game/Rewards/CoinTally.h"
#include "Game/Rewards/GameRun.h"
#include "Game/UI/Screens/UIWin_Native/UIWin_Native.h"
#include "Game/UI/Screens/UIWin/UIWin.h"
#include "support/SdkStandIn.h"
#include "SDK/IRewardModule.h"
#include "SDK/SDKUtilityTool.h"
#include "MMO/Module/MMOModuleRules.h"

namespace lg::test {
namespace {

constexpr int kReward = MMOModuleRules::kNoTaskReward;
constexpr int kPassFrames = 62;  // the 1 s wait after a claim, and a frame

class WinScreenTest : public GameRunTest {
protected:
    void SetUp() override {
        GameRunTest::SetUp();
        StartGame();
        EnterLevel();
    }
    /// Wins the level as the runner does; `mmoLevel` is the module level before the win.
    UIWin* Win(int mmoLevel) {
        UserInfo::SetMMOLevel(mmoLevel);
        BasicLevelLogic::Instance()->OnGameWin();
        Step(2);
        return Shown<UIWin>("UIWin");
    }
    SceneObject* Child(const std::string& form, const std::string& name) {
        SceneObject* found = SceneNodeHelp::FindTheChildNode(&UI().FindLoaded(form)->Owner(), name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    bool Active(const std::string& form, const std::string& name) {
        SceneObject* o = Child(form, name);
        return o && o->ActiveInHierarchy();
    }
    std::string TextOf(const std::string& form, const std::string& name) {
        SceneObject* o = Child(form, name);
        Text* text = o ? o->GetComponent<Text>() : nullptr;
        return text ? text->GetText() : std::string("(no text)");
    }
    void PutNeedle(const std::string& form, float x) {
        Transform& t = Child(form, "Needle")->GetTransform();
        t.SetLocalPosition({x, t.LocalPosition().y});
    }
    void ExpectNextLevelLoaded() {
        BasicLevelLogic* runner = BasicLevelLogic::Instance();
        EXPECT_EQ(runner->curLvID, 100002);
        ASSERT_TRUE(runner->levelObject);
        EXPECT_EQ(runner->levelObject->Name(), "Level_002");
        EXPECT_EQ(Root().GameSceneState(), SceneState::Game);
        EXPECT_FALSE(Root().IsChangingScene()) << "the next level loads inside the same scene";
        EXPECT_FALSE(IsShown("UIWin"));
        EXPECT_FALSE(IsShown(CommonConst::UIWin_Native));
    }
};

TEST_F(WinScreenTest, FirstWinsShowNextAtOnceAndTheClaimPaysOnceThenTheNextLevelLoads) {
    CoinTally coins;
    UIWin* win = Win(1);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(UserInfo::MMOLevel(), 2);
    EXPECT_TRUE(Active("UIWin", "NextButton"));
    EXPECT_FALSE(Active("UIWin", "NoThanksButton"));
    EXPECT_FALSE(Active("UIWin", "AdMultiplyButton"));
    EXPECT_FALSE(Active("UIWin", "RollerGroup"));
    EXPECT_FALSE(Active("UIWin", "SkinProgressGroup"));
    EXPECT_TRUE(Active("UIWin", "NoSkinProgressGroup"));
    EXPECT_EQ(TextOf("UIWin", "RewardText"), "+" + std::to_string(kReward));
    EXPECT_EQ(TextOf("UIWin", "OneKeyText"), "+1");
    EXPECT_FALSE(Active("UIWin", "OneKeyText")) << "nothing here grants a single unit: the +1 stays hidden";

    ASSERT_TRUE(Click("Normal/UIWin/NextButton"));
    EXPECT_EQ(UserInfo::Key(), kReward);
    EXPECT_TRUE(Active("UIWin", "InputBlocker"));
    ASSERT_TRUE(Click("Normal/UIWin/NextButton"));  // under the blocker now
    win->OnNextClick();                             // and a claim that reaches it anyway
    EXPECT_EQ(coins.changes, std::vector<int32_t>{kReward});
    EXPECT_EQ(SdkStandIn::Current().ModuleCount("RewardGet false"), 1u);

    Step(kPassFrames);
    ExpectNextLevelLoaded();
    EXPECT_EQ(UserInfo::Key(), kReward);
}

TEST_F(WinScreenTest, FromTheThirdWinTheNeedleRunsAndNoThanksComesAfterTwoSeconds) {
    Win(3);
    EXPECT_FALSE(Active("UIWin", "NextButton"));
    EXPECT_TRUE(Active("UIWin", "AdMultiplyButton"));
    EXPECT_TRUE(Active("UIWin", "RollerGroup"));
    float x0 = Child("UIWin", "Needle")->GetTransform().LocalPosition().x;
    Step(60);
    float x1 = Child("UIWin", "Needle")->GetTransform().LocalPosition().x;
    EXPECT_NEAR(std::fabs(x1 - x0), 50.0f, 1.0f) << "50 units a second";
    Step(62);  // 2.1 s after the opening, and a frame
    EXPECT_FALSE(Active("UIWin", "NoThanksButton")) << "not before 2.1 s";
    Step(4);
    EXPECT_TRUE(Active("UIWin", "NoThanksButton"));
}

TEST_F(WinScreenTest, TheNeedleTurnsAtEachEndOfItsTravel) {
    UIWin* win = Win(3);
    PutNeedle("UIWin", 299.5f);
    Step(2);
    EXPECT_FLOAT_EQ(Child("UIWin", "Needle")->GetTransform().LocalPosition().x, 300.0f - 50.0f / 60.0f);
    EXPECT_EQ(win->RollDir(), -1);
    PutNeedle("UIWin", -299.5f);
    Step(2);
    EXPECT_EQ(win->RollDir(), 1);
    EXPECT_GE(Child("UIWin", "Needle")->GetTransform().LocalPosition().x, -300.0f);
}

TEST_F(WinScreenTest, AFailedAdGrantsNothingAndAPaidAdGrantsTheBaseThenTheExtraPart) {
    CoinTally coins;
    UIWin* win = Win(3);
    ASSERT_TRUE(Click("Normal/UIWin/AdMultiplyButton"));
    Step();  // the SDK's answer comes on the next frame
    EXPECT_TRUE(IsShown("UITip")) << "the ad-failed tip";
    EXPECT_TRUE(coins.changes.empty());
    EXPECT_FALSE(win->IsClaimed());
    Step(70);  // the tip goes

    SdkStandIn::Current().PayNextRewardedAd(true);
    PutNeedle("UIWin", 10);  // well inside x3
    ASSERT_TRUE(Click("Normal/UIWin/AdMultiplyButton"));
    Step();
    EXPECT_EQ(coins.changes, (std::vector<int32_t>{kReward, 2 * kReward}));
    EXPECT_EQ(UserInfo::Key(), 3 * kReward);
    EXPECT_EQ(SdkStandIn::Current().ModuleCount("RewardGet true"), 1u);

    win->OnNextClick();  // a late "no thanks"
    EXPECT_EQ(UserInfo::Key(), 3 * kReward);
    Step(kPassFrames);
    ExpectNextLevelLoaded();
}

TEST_F(WinScreenTest, TheAdPaysTheMultiplierShownAtTheTapThoughTheNeedleRunsOnDuringTheAd) {
    CoinTally coins;
    UIWin* win = Win(3);
    SdkStandIn::Current().HoldRewardedAds(true);
    PutNeedle("UIWin", 10);  // well inside x3
    Step();
    ASSERT_TRUE(Click("Normal/UIWin/AdMultiplyButton"));
    PutNeedle("UIWin", 290);  // the needle runs on under the ad, out of x3
    Step(30);
    EXPECT_NE(win->CurMultiple(), 3.0f);
    ASSERT_TRUE(SdkStandIn::Current().EndHeldRewardedAd(true));
    Step();
    EXPECT_EQ(coins.changes, (std::vector<int32_t>{kReward, 2 * kReward})) << "the base, then x3's extra part";
    EXPECT_EQ(UserInfo::Key(), 3 * kReward);
}

TEST_F(WinScreenTest, AnAdResultAfterNoThanksGrantsNothingMore) {
    CoinTally coins;
    UIWin* win = Win(3);
    Step(130);
    ASSERT_TRUE(Click("Normal/UIWin/NoThanksButton"));
    EXPECT_EQ(UserInfo::Key(), kReward);
    SdkStandIn::Current().PayNextRewardedAd(true);
    win->OnAdCoinClick();  // the ad button lies under the blocker; its result comes anyway
    Step();
    EXPECT_EQ(coins.changes, std::vector<int32_t>{kReward});
    EXPECT_EQ(SdkStandIn::Current().ModuleCount("RewardGet true"), 0u);
    Step(kPassFrames);
    ExpectNextLevelLoaded();
}

TEST_F(WinScreenTest, TheNextLevelWaitsForTheInterstitialAndLoadsWhenItCloses) {
    SdkStandIn::Current().HoldInterstitials(true);
    Win(1);
    ASSERT_TRUE(Click("Normal/UIWin/NextButton"));
    Step(kPassFrames);
    EXPECT_FALSE(IsShown("UIWin"));
    EXPECT_FALSE(BasicLevelLogic::Instance()->levelObject) << "the finished level goes before the ad";
    EXPECT_EQ(SdkStandIn::Current().HeldInterstitials(), 1u);
    ASSERT_TRUE(SdkStandIn::Current().CloseHeldInterstitial());
    Step(2);
    ExpectNextLevelLoaded();
}

TEST_F(WinScreenTest, ANativeAdIsAskedForOnlyWithTheFlagAndAlwaysRemovedAtClose) {
    UI().ShowUIForms("UIWin", std::any(true));  // no native ad is ready offline
    EXPECT_EQ(SdkStandIn::Current().Count("removeNativeAd()"), 1u) << "asked with 'none ready', which removes it";
    UI().CloseUIForms("UIWin");
    EXPECT_EQ(SdkStandIn::Current().Count("removeNativeAd()"), 2u);
    UI().ShowUIForms("UIWin", std::any(false));
    EXPECT_EQ(SdkStandIn::Current().Count("removeNativeAd()"), 2u) << "a false flag leaves the native ad alone";
}

// ---- The native-ad win screen

TEST_F(WinScreenTest, NativeScreenAsksForItsAdATenthOfASecondAfterEveryOpening) {
    UserInfo::SetMMOLevel(2);
    ASSERT_NE(UI().ShowUIForms(CommonConst::UIWin_Native, std::any(false)), nullptr);
    Step(4);
    EXPECT_EQ(SdkStandIn::Current().CountPrefix("showNativeAd(text:Native_Stage_Success,"), 0u);
    Step(4);
    EXPECT_EQ(SdkStandIn::Current().CountPrefix("showNativeAd(text:Native_Stage_Success,"), 1u);
}

TEST_F(WinScreenTest, NativeScreenClosedWithinATenthOfASecondAsksForNoAd) {
    ASSERT_NE(UI().ShowUIForms(CommonConst::UIWin_Native), nullptr);
    Step(1);
    UI().CloseUIForms(CommonConst::UIWin_Native);
    Step(20);
    EXPECT_EQ(SdkStandIn::Current().CountPrefix("showNativeAd(text:Native_Stage_Success,"), 0u);
    EXPECT_GE(SdkStandIn::Current().Count("removeNativeAd()"), 1u);
}

TEST_F(WinScreenTest, NativeScreenPlusOneAndANextThatClosesAtOnce) {
    CoinTally coins;
    UserInfo::SetMMOLevel(2);
    UI().ShowUIForms(CommonConst::UIWin_Native);
    Step(2);
    // The +1 is the plus button's own label, so it is shown exactly where the unit is granted.
    SceneObject* plusOne = Child(CommonConst::UIWin_Native, "OneKeyText");
    ASSERT_TRUE(plusOne && plusOne->ActiveInHierarchy());
    EXPECT_EQ(TextOf(CommonConst::UIWin_Native, "OneKeyText"), "+1");
    EXPECT_EQ(plusOne->Parent(), Child(CommonConst::UIWin_Native, "AddOneButton"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Click("Normal/UIWin_Native/AddOneButton"));
    EXPECT_EQ(UserInfo::Key(), 3);
    BasicLevelLogic::Instance()->Skip2Lv(2);  // the win has advanced the level already
    UI().ShowUIForms(CommonConst::UIWin_Native);
    Step(2);
    ASSERT_TRUE(Click("Normal/UIWin_Native/NextButton"));
    EXPECT_FALSE(IsShown(CommonConst::UIWin_Native));
    EXPECT_EQ(coins.changes, (std::vector<int32_t>{1, 1, 1, kReward}));
    EXPECT_EQ(SdkStandIn::Current().ModuleCount("RewardGet false") + SdkStandIn::Current().ModuleCount("RewardGet true"), 0u);
    Step(2);
    ExpectNextLevelLoaded();
}

TEST_F(WinScreenTest, NativeScreenAdClaimWithMultiplierTwo) {
    CoinTally coins;
    UserInfo::SetMMOLevel(4);
    BasicLevelLogic::Instance()->Skip2Lv(2);
    auto* win = static_cast<UIWin_Native*>(UI().ShowUIForms(CommonConst::UIWin_Native));
    Step(2);
    SdkStandIn::Current().PayNextRewardedAd(true);
    PutNeedle(CommonConst::UIWin_Native, 80);  // inside x2
    ASSERT_TRUE(Click("Normal/UIWin_Native/AdMultiplyButton"));
    Step();
    EXPECT_FALSE(IsShown(CommonConst::UIWin_Native));
    EXPECT_EQ(coins.changes, (std::vector<int32_t>{kReward, kReward}));
    win->OnNextClick();
    EXPECT_EQ(UserInfo::Key(), 2 * kReward) << "one claim per showing";
    Step(2);
    ExpectNextLevelLoaded();
}

// The multiplier under the needle and the amounts it gives.
class WinMath : public UIWin {
public:
    void Set(int reward, float multiple) {
        mRewardNum = reward;
        mCurMultiple = multiple;
    }
};

TEST(WinMultiplierTest, AreasAndTruncatedAmounts) {
    WinMath win;  // the shipped areas: x3 [0, 48), x2 [48, 128), x1.5 [128, 224)
    struct { float x, multiple; } needles[] = {
        {0, 3}, {47.9f, 3}, {-47.9f, 3}, {48, 2}, {-48, 2}, {127.9f, 2}, {128, 1.5f}, {-223.9f, 1.5f}, {224, 1}, {-300, 1}, {300, 1},
    };
    for (auto n : needles) EXPECT_EQ(win.MultipleAt(n.x), n.multiple) << "needle at " << n.x;

    struct { int reward; float multiple; int shown, extra; } amounts[] = {
        {201, 1.5f, 301, 100}, {150, 2, 300, 150}, {333, 1.5f, 499, 166}, {1000, 3, 3000, 2000}, {7, 1, 7, 0},
    };
    for (auto a : amounts) {
        win.Set(a.reward, a.multiple);
        EXPECT_EQ(win.MultipliedReward(), a.shown) << a.reward << " x " << a.multiple;
        EXPECT_EQ(win.ExtraReward(), a.extra) << a.reward << " x " << a.multiple;
    }
}

}  // namespace
}  // namespace lg::test
