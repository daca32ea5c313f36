// The game's agent for the reward module: the currency and the module level
// are the player record's, the intro movie hides and brings back the game's
// screens, music and banner, and a name that is no ad position or remote
// key answers neutrally.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/UI/UIManager.h"
#include "Game/Data/UserInfo.h"
#include "Game/MMO/MMOManager.h"
#include "support/GameFixture.h"
#include "support/SdkStandIn.h"

namespace lg::test {
namespace {

class MMOManagerTest : public GameTest {
protected:
    MMOManager& Agent() { return MMOManager::Instance(); }
    float CanvasAlpha() {
        Canvas* canvas = UIManager::GetInstance()->UICanvas();
        CanvasGroup* group = canvas ? canvas->GetComponent<CanvasGroup>() : nullptr;
        return group ? group->Alpha() : -1.0f;
    }
};

TEST_F(MMOManagerTest, TheModulesDiamondsAndLevelAreThePlayerRecords) {
    UserInfo::SetKey(120);
    EXPECT_EQ(Agent().Diamond(), 120);
    Agent().SetDiamond(300);
    EXPECT_EQ(UserInfo::Key(), 300);
    Agent().GetBonus({0, 0}, 55);
    EXPECT_EQ(UserInfo::Key(), 355);
    Agent().GetBonus({0, 0}, INT_MAX);
    EXPECT_EQ(UserInfo::Key(), INT_MAX) << "a grant saturates";
    UserInfo::SetMMOLevel(7);
    EXPECT_EQ(Agent().Level(), 7);
    UserInfo::SetKey(5);
    Agent().OverrideData();  // read again from the file: what was saved stays
    EXPECT_EQ(UserInfo::Key(), 5);
}

TEST_F(MMOManagerTest, TheMovieHidesTheGameAndItsEndBringsItBackWithoutTheNativeAd) {
    std::vector<bool> entered;
    EventUtil::AddListener(GameEventID::EnterMMO, EventHandlerFn::Function(&entered, [&](const EventArg& a) {
                               entered.push_back(EventArgAs<bool>(a));
                           }));
    SdkStandIn& sdk = SdkStandIn::Current();
    sdk.Sdk().ClearCalls();
    Agent().MovieShow(true);
    EXPECT_EQ(CanvasAlpha(), 0.0f);
    EXPECT_EQ(sdk.CountPrefix("removeNativeAd"), 1u);
    EXPECT_EQ(sdk.CountPrefix("hideBannerAd"), 1u);
    Agent().MovieShow(false);
    EXPECT_EQ(CanvasAlpha(), 1.0f);
    EXPECT_EQ(sdk.CountPrefix("showBannerAd"), 1u) << "the banner asked for again";
    EXPECT_EQ(sdk.CountPrefix("removeNativeAd"), 1u);
    EXPECT_EQ(sdk.CountPrefix("showNativeAd"), 0u) << "the native ad stays hidden";
    EXPECT_EQ(entered, (std::vector<bool>{true, false}));
}

TEST_F(MMOManagerTest, NamesAreMatchedExactlyAndAnUnknownOneAnswersNeutrally) {
    LogCapture log;
    std::vector<bool> answers;
    auto answer = [&](bool paid) { answers.push_back(paid); };
    Agent().ShowRV("RV_Roblox_NoSuchPlace", answer);
    Agent().ShowRV("9", answer);  // a number is no name
    Agent().ShowRV("rv_roblox_getskin", answer);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
    SdkStandIn& sdk = SdkStandIn::Current();
    sdk.Sdk().ClearCalls();
    Agent().ShowIV("IV_Nowhere");
    EXPECT_EQ(sdk.CountPrefix("showInterstitialAd"), 0u) << "no interstitial";
    EXPECT_EQ(Agent().GetConfig("NoSuchKey"), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 5);

    // A real position: an ad that cannot show answers "not paid", once.
    answers.clear();
    Agent().ShowRV("RV_Roblox_GetSkin", answer);
    Step(3);
    EXPECT_EQ(answers, std::vector<bool>{false});
    sdk.PayNextRewardedAd(true);
    Agent().ShowRV("RV_Roblox_Get_Install", answer);
    Step(3);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(sdk.CountPrefix("showRewardAd(text:RV_Roblox_Get_Install"), 1u);
    Agent().ShowIV("IV_Roblox_Bonus");
    EXPECT_EQ(sdk.CountPrefix("showInterstitialAd(text:IV_Roblox_Bonus"), 1u);
    EXPECT_EQ(Agent().GetConfig("BubbleDelta"), "3");
}

}  // namespace
}  // namespace lg::test
