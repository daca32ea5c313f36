// The level bonus pop-ups on the module's real template, tapped through the
// real input path: the diamond bonus, the install bonus, the skin-piece card
// and the bubble. Each grants once and closes once per opening, whatever the
// order of taps and of paid, failed and late ad results, and its flow goes on
// exactly once.

#include <gtest/gtest.h>

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "MMO/Agent/MMOEventNames.h"
#include "MMO/Core/MMORandom.h"
#include "MMO/Data/MMOTableSkin.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/UI/Bonus/MMOUIBonusGeneral.h"
#include "MMO/UI/Bonus/MMOUIBonusInstall.h"
#include "MMO/UI/Bonus/MMOUIBubble.h"
#include "MMO/UI/Bonus/MMOUISkinPiece.h"
#include "MMOScreenFixture.h"

namespace lg::test {
namespace {

// Opens pop-ups through Module(), presses their buttons by scene path and answers ads by hand
// through `agent`, so a test decides whether a result comes before, during or after the exit. The
// usual order is open, step past the entrance, tap, AnswerAd, step past the exit, then compare the
// balance, the counted event lines and the continuation count. SetUp must register the user, start
// the module and finish loading before a pop-up is asked for. DrawBonus is checked apart from
// this, as a plain function of the balance.
class MMOBonusScreensTest : public MMOScreenTest {
protected:
    void SetUp() override {
        MMOScreenTest::SetUp();
        MakeRegisteredUser();
        StartModule();
        FinishLoading();
    }
    // The path must name an object that carries a Text: neither lookup is checked before it is
    // used.
    std::string TextAt(const std::string& path) {
        return Screens().Owner().FindChild(path)->GetComponent<Text>()->GetText();
    }
    /// The diamond bonus of `type`, counting its continuation.
    void OpenGeneral(MMOBonusType type = MMOBonusType::LevelProgress) {
        // The continuation runs only in later steps, after this helper has returned, so it counts
        // into a member and not into a local.
        Module().PopBonusGeneral(type, [this] { ++overs; });
        Step(20);  // the entrance
    }
    // Adds up over the openings of one test, so two openings that each finish give 2. The install
    // and skin-piece tests shadow it with a local of their own.
    int overs = 0;
};

TEST(MMOBonusAmountTest, ThePlainAmountFallsNearTheCapAndNeverBelowOne) {
    // A fixed seed keeps the draws the same from run to run, so a failure can be repeated.
    MMORandom::Seed(3);
    struct Case {
        int balance, lo, hi;
    };
    // 94999 and 95000 pin the step where the range drops from 55..99 to 30..49. Balances past the
    // cap, up to INT_MAX, must still draw 1, and a negative balance draws like an empty one.
    const Case cases[] = {{0, 55, 99},        {94999, 55, 99},  {95000, 30, 49}, {99000, 1, 9},
                          {99950, 1, 1},      {100500, 1, 1},   {-50000, 55, 99}, {INT_MAX, 1, 1}};
    // One draw would say little about a range, so each balance is drawn 200 times. The upper and
    // lower limits are inclusive.
    for (const Case& c : cases)
        for (int i = 0; i < 200; ++i) {
            const int drawn = MMOUIBonusGeneral::DrawBonus(c.balance);
            ASSERT_GE(drawn, c.lo) << c.balance;
            ASSERT_LE(drawn, c.hi) << c.balance;
        }
}

TEST_F(MMOBonusScreensTest, APaidAdGrantsTwiceTheAmountOnceAndTheFlowGoesOnOnce) {
    agent.diamond = 1000;
    OpenGeneral();
    MMOUIBonusGeneral& pop = *Screen<MMOUIBonusGeneral>();
    // The amount is random, so the expected texts and balances below are worked out from the one
    // drawn for this opening.
    const int amount = pop.BonusNum();
    EXPECT_EQ(TextAt("MMOUIBonusGeneral/Panel/Text_Bonus"), "+" + std::to_string(amount));
    EXPECT_EQ(TextAt("MMOUIBonusGeneral/Panel/Button_Ad/Text_AdBonus"), "+" + std::to_string(2 * amount));
    EXPECT_EQ(TextAt("MMOUIBonusGeneral/Panel/Ribbon/Text_Title"), "Level Bonus!");
    EXPECT_EQ(agent.Count("Event Rv_Button_Show AD=RV_Roblox_Get_LevelClearBonus"), 1);
    EXPECT_EQ(agent.Count("Event LevelClear_Bonus Bonus=LevelClear_Bonus_Show"), 1);

    ASSERT_TRUE(Tap("MMOUIBonusGeneral/Panel/Button_Ad"));
    // The tap itself must still land; it is the ShowRV count below that shows it was ignored.
    ASSERT_TRUE(Tap("MMOUIBonusGeneral/Panel/Button_Ad")) << "a second tap while the ad runs";
    EXPECT_EQ(agent.Count("ShowRV RV_Roblox_Get_LevelClearBonus"), 1) << "one ad per opening at a time";
    agent.AnswerAd(true);
    // With an amount of 70 the balance goes from 1000 to 1140.
    EXPECT_EQ(agent.diamond, 1000 + 2 * amount);
    EXPECT_EQ(agent.Count("Event LevelClear_Bonus Bonus=LevelClear_Bonus_Click"), 1);
    ASSERT_TRUE(Tap("MMOUIBonusGeneral/Panel/Button_No")) << "a tap on the other button during the exit";
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen<MMOUIBonusGeneral>());
    EXPECT_EQ(agent.Count("GetBonus " + std::to_string(2 * amount)), 1);
    // The plain amount must not be paid on top of the double, which the tap on Button_No during
    // the exit could otherwise cause.
    EXPECT_EQ(agent.Count("GetBonus " + std::to_string(amount)), 0);
    EXPECT_EQ(overs, 1);
    EXPECT_EQ(exits, 1);
    // The closed pop-up's objects can still be found, so a tween left running on the button would
    // show here.
    EXPECT_FALSE(Tweens::IsTweening(Screens().Owner().FindChild("MMOUIBonusGeneral/Panel/Button_Ad")))
        << "the pulse stops with the pop-up";
}

TEST_F(MMOBonusScreensTest, AFailedAdLeavesThePopUpOpenAndTheTakeButtonStillGrantsOnce) {
    // Starting from zero makes the final balance equal to the grant itself.
    agent.diamond = 0;
    OpenGeneral(MMOBonusType::PerfectPass);
    MMOUIBonusGeneral& pop = *Screen<MMOUIBonusGeneral>();
    const int amount = pop.BonusNum();
    EXPECT_EQ(TextAt("MMOUIBonusGeneral/Panel/Ribbon/Text_Title"), "Perfect Pass!");
    ASSERT_TRUE(Tap("MMOUIBonusGeneral/Panel/Button_Ad"));
    EXPECT_EQ(agent.Count("ShowRV RV_Roblox_Get_Combo"), 1);
    agent.AnswerAd(false);
    EXPECT_TRUE(IsOpen<MMOUIBonusGeneral>());
    // A failed ad has to give both buttons back, or the player would be stuck in the pop-up.
    EXPECT_TRUE(Screens().Owner().FindChild("MMOUIBonusGeneral/Panel/Button_No")->GetComponent<Button>()->IsInteractable());
    ASSERT_TRUE(Tap("MMOUIBonusGeneral/Panel/Button_Ad")) << "after a failed ad the player may try again";
    EXPECT_EQ(agent.Count("ShowRV RV_Roblox_Get_Combo"), 2);

    // The plain amount, tapped twice; then the second ad pays late.
    ASSERT_TRUE(Tap("MMOUIBonusGeneral/Panel/Button_No"));
    ASSERT_TRUE(Tap("MMOUIBonusGeneral/Panel/Button_No"));
    agent.AnswerAd(true);
    StepSeconds(0.4f);
    // With an amount of 70 this is 70. A second tap that paid would give 140, and the late ad on
    // top of one plain grant would give 210.
    EXPECT_EQ(agent.diamond, amount) << "one grant: the plain amount";
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(IsOpen<MMOUIBonusGeneral>());
}

TEST_F(MMOBonusScreensTest, AnAdResultOfAnEarlierOpeningGrantsNothingInTheNext) {
    OpenGeneral(MMOBonusType::Bubble);
    ASSERT_TRUE(Tap("MMOUIBonusGeneral/Panel/Button_Ad"));
    // Closes the first opening while its ad is still unanswered; the plain amount is granted here
    // and is part of `afterFirst`.
    ASSERT_TRUE(Tap("MMOUIBonusGeneral/Panel/Button_No"));
    StepSeconds(0.4f);
    const int afterFirst = agent.diamond;
    OpenGeneral(MMOBonusType::Bubble);
    ASSERT_TRUE(IsOpen<MMOUIBonusGeneral>());
    agent.AnswerAd(true);  // the first opening's ad
    EXPECT_EQ(agent.diamond, afterFirst);
    EXPECT_TRUE(IsOpen<MMOUIBonusGeneral>()) << "the new opening is untouched";
    ASSERT_TRUE(Tap("MMOUIBonusGeneral/Panel/Button_Ad")) << "and may still ask for its own ad";
    agent.AnswerAd(true);
    StepSeconds(0.4f);
    // The pop-up has closed by now, but Screen still returns it with the amount of its last
    // opening.
    EXPECT_EQ(agent.diamond, afterFirst + 2 * Screen<MMOUIBonusGeneral>()->BonusNum());
    EXPECT_EQ(overs, 2);
}

TEST_F(MMOBonusScreensTest, TheInstallBonusPaysTheRemoteAmountOnlyForAPaidAd) {
    // Must be set before the pop-up opens, since the title and amount are checked right after the
    // entrance.
    agent.config["BonusDiamond"] = "1500";
    int overs = 0;
    Module().PopBonusInstall([&](bool) { ++overs; });
    Step(20);
    EXPECT_EQ(TextAt("MMOUIBonusInstall/Panel/Text_Title"), "Watch a video to get 1500 Robux!");
    EXPECT_EQ(TextAt("MMOUIBonusInstall/Panel/Text_Bonus"), "+1500");
    ASSERT_TRUE(Tap("MMOUIBonusInstall/Panel/Button_Yes"));
    ASSERT_TRUE(Tap("MMOUIBonusInstall/Panel/Button_Yes"));
    EXPECT_EQ(agent.Count("ShowRV RV_Roblox_Get_Install"), 1);
    agent.AnswerAd(true);
    // A repeated paid result for the same ad: the balance must stay at 1500 and not reach 3000.
    agent.AnswerAd(true);
    StepSeconds(0.4f);
    EXPECT_EQ(agent.diamond, 1500);
    EXPECT_EQ(agent.Count("Event Install_rv Install_rv=Yes"), 1);
    EXPECT_EQ(overs, 1);

    // A failed ad closes without a reward; No plays the interstitial and closes.
    Module().PopBonusInstall([&](bool) { ++overs; });
    Step(20);
    ASSERT_TRUE(Tap("MMOUIBonusInstall/Panel/Button_Yes"));
    // Unlike the diamond bonus, which stays open for another try, this pop-up closes on a failed
    // ad and still continues its flow.
    agent.AnswerAd(false);
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen<MMOUIBonusInstall>());
    EXPECT_EQ(agent.diamond, 1500);
    Module().PopBonusInstall([&](bool) { ++overs; });
    Step(20);
    ASSERT_TRUE(Tap("MMOUIBonusInstall/Panel/Button_Yes"));
    ASSERT_TRUE(Tap("MMOUIBonusInstall/Panel/Button_No")) << "No while the ad runs";
    agent.AnswerAd(true);
    StepSeconds(0.4f);
    EXPECT_EQ(agent.diamond, 1500) << "the late paid ad grants nothing";
    EXPECT_EQ(agent.Count("ShowIV IV_Roblox_Bonus"), 1);
    EXPECT_EQ(agent.Count("Event Install_rv Install_rv=No"), 1);
    // Three openings, one continuation each: paid, failed, and declined with No.
    EXPECT_EQ(overs, 3);
}

TEST_F(MMOBonusScreensTest, ANegativeOrMissingInstallAmountGrantsNothing) {
    for (const char* remote : {"-500", "", "lots"}) {
        SCOPED_TRACE(remote);
        agent.config["BonusDiamond"] = remote;
        // Also shows that the pop-up can run and close without a continuation.
        Module().PopBonusInstall(nullptr);
        Step(20);
        EXPECT_EQ(Screen<MMOUIBonusInstall>()->BonusNum(), 0);
        EXPECT_EQ(TextAt("MMOUIBonusInstall/Panel/Text_Bonus"), "+0");
        ASSERT_TRUE(Tap("MMOUIBonusInstall/Panel/Button_Yes"));
        agent.AnswerAd(true);
        StepSeconds(0.4f);
        EXPECT_EQ(agent.diamond, 0);
        // The balance alone could not reveal a grant of 0, so the test also checks that no such
        // grant was requested.
        EXPECT_EQ(agent.Count("GetBonus 0") + agent.Count("GetBonus -500"), 0);
    }
}

TEST_F(MMOBonusScreensTest, TheSkinCardFlipsClaimsOnceAndADoubleAddsThePiecesAgain) {
    int overs = 0;
    Module().PopSkinPiece([&](bool) { ++overs; });
    ASSERT_TRUE(IsOpen<MMOUISkinPiece>());
    MMOUISkinPiece& card = *Screen<MMOUISkinPiece>();
    const int id = card.SkinID(), add = card.AddCount();
    const MMODataSkin& row = *MMOTableSkin::Instance().GetData(id);
    EXPECT_EQ(add, 10) << "below the reduce count a bonus gives 10";
    // The pieces are already in the user data when the card opens, before any tap. Claiming
    // therefore adds nothing, and a double adds the same 10 once more.
    EXPECT_EQ(MMOUserData::Instance().GetSkinPieceCount(id), 10);
    EXPECT_EQ(TextAt("MMOUISkinPiece/Card/Front/Badge/Text_Add"), "+10");
    EXPECT_EQ(TextAt("MMOUISkinPiece/Btns/Progress/Text_Progress"), "10/" + std::to_string(row.TotalCount));
    EXPECT_EQ(TextAt("MMOUISkinPiece/Card/Front/Text_Name"), MMOUISkinPiece::SkinName(row));
    EXPECT_NEAR(Screens().Owner().FindChild("MMOUISkinPiece/Btns/Progress/Fill")->GetComponent<Image>()->FillAmount(),
                10.0f / float(row.TotalCount), 1e-4f);
    StepSeconds(0.7f);
    SceneObject* front = Screens().Owner().FindChild("MMOUISkinPiece/Card/Front");
    EXPECT_NEAR(front->GetTransform().LocalScale().x, 1, 1e-3) << "the card turned over";

    ASSERT_TRUE(Tap("MMOUISkinPiece/Btns/Button_Double"));
    ASSERT_TRUE(Tap("MMOUISkinPiece/Btns/Button_Double"));
    EXPECT_EQ(agent.Count("ShowRV RV_Roblox_DoubleSkin"), 1);
    agent.AnswerAd(true);
    EXPECT_EQ(MMOUserData::Instance().GetSkinPieceCount(id), 20) << "doubled and saved";
    EXPECT_EQ(TextAt("MMOUISkinPiece/Card/Front/Badge/Text_Add"), "+20");
    ASSERT_TRUE(Tap("MMOUISkinPiece/Btns/Button_Claim")) << "a claim after the double";
    // Checks on both sides of the flight's end: 0.1 s before it the card is still open, and 0.1 s
    // after it the card is gone.
    StepSeconds(MMOUISkinPiece::kCollectSeconds - 0.1f);
    EXPECT_TRUE(IsOpen<MMOUISkinPiece>()) << "the card is still flying";
    StepSeconds(0.2f);
    EXPECT_FALSE(IsOpen<MMOUISkinPiece>());
    EXPECT_EQ(MMOUserData::Instance().GetSkinPieceCount(id), 20);
    EXPECT_EQ(agent.Count("Event Claim_skin skinClaim=Double_Claim"), 1);
    EXPECT_EQ(agent.Count("Event Claim_skin skinClaim=Normal_Claim"), 0);
    EXPECT_EQ(overs, 1);
}

TEST_F(MMOBonusScreensTest, AClaimWhileTheDoubleAdRunsWinsAndTheLateAdAddsNothing) {
    int overs = 0;
    Module().PopSkinPiece([&](bool) { ++overs; });
    StepSeconds(0.7f);
    MMOUISkinPiece& card = *Screen<MMOUISkinPiece>();
    // `had` already includes the pieces given at opening, so a claim without a double must leave
    // the count exactly there.
    const int id = card.SkinID(), had = MMOUserData::Instance().GetSkinPieceCount(id);
    ASSERT_TRUE(Tap("MMOUISkinPiece/Btns/Button_Double"));
    ASSERT_TRUE(Tap("MMOUISkinPiece/Btns/Button_Claim"));
    ASSERT_TRUE(Tap("MMOUISkinPiece/Btns/Button_Claim"));
    agent.AnswerAd(true);
    StepSeconds(MMOUISkinPiece::kCollectSeconds + 0.1f);
    EXPECT_EQ(MMOUserData::Instance().GetSkinPieceCount(id), had);
    EXPECT_EQ(agent.Count("Event Claim_skin skinClaim=Normal_Claim"), 1);
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(IsOpen<MMOUISkinPiece>());
}

TEST_F(MMOBonusScreensTest, ATappedBubbleLeadsToTheBonusOnceAndAnUntappedOneFloatsOff) {
    agent.config["BubbleDelta"] = "1";
    agent.level = 4;
    Module().StartGame(nullptr);
    ASSERT_TRUE(IsOpen<MMOUIBubble>());
    RectTransform* bubble = Screen<MMOUIBubble>()->Bubble();
    const float startY = bubble->AnchoredPosition().y;
    EXPECT_FLOAT_EQ(startY, -MMOUIBubble::kEdgeY);
    StepSeconds(5);
    // The flight runs from -kEdgeY upwards, so y = 0 is its middle. Five seconds to get there
    // makes about ten for the whole way.
    EXPECT_NEAR(bubble->AnchoredPosition().y, 0, 10) << "halfway up after 5 s";
    ASSERT_TRUE(Tap("MMOUIBubble/Bubble"));
    EXPECT_FALSE(IsOpen<MMOUIBubble>());
    ASSERT_TRUE(IsOpen<MMOUIBonusGeneral>());
    EXPECT_EQ(Screen<MMOUIBonusGeneral>()->Type(), MMOBonusType::Bubble);
    // The bubble is closed and can no longer be tapped, so the handler is called directly to stand
    // for a second click.
    Screen<MMOUIBubble>()->OnClickBubble();
    EXPECT_EQ(agent.Count("Event Special_Bonus Bonus=Special_Bonus_Show"), 1) << "one bonus per bubble";
    Step(20);
    ASSERT_TRUE(Tap("MMOUIBonusGeneral/Panel/Button_No"));
    StepSeconds(0.4f);

    agent.level = 5;
    // Taken afresh because the first bubble's bonus has already paid its plain amount.
    const int balance = agent.diamond;
    Module().StartGame(nullptr);
    ASSERT_TRUE(IsOpen<MMOUIBubble>());
    // Just past the ten-second flight, so the bubble has to close by itself, without opening a
    // bonus or paying.
    StepSeconds(10.1f);
    EXPECT_FALSE(IsOpen<MMOUIBubble>()) << "it floated off";
    EXPECT_FALSE(IsOpen<MMOUIBonusGeneral>());
    EXPECT_EQ(agent.diamond, balance);
}

}  // namespace
}  // namespace lg::test
