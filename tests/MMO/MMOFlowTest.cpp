// The module's flows through its real screens, with a recording screen
// manager and a host game the test drives: start-up behind the loading
// screen, the level-start steps, the chains of pop-ups after a passed level
// with double taps, second closes and late ad results, and the module's
// on/off events.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Net/InternetReachability.h"
#include "Engine/Platform/ApplicationFocus.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "Engine/Template/Template.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Data/MMOTableLevelDiamond.h"
#include "MMO/Data/MMOTableSkin.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/UI/Bonus/MMOUIBonusGeneral.h"
#include "MMO/UI/Bonus/MMOUIBonusInstall.h"
#include "MMO/UI/Bonus/MMOUIBubble.h"
#include "MMO/UI/Bonus/MMOUISkinPiece.h"
#include "MMO/UI/Screens/MMOUIMain.h"
#include "MMO/UI/Screens/MMOUINoConnection.h"
#include "MMO/UI/Screens/MMOUITip.h"
#include "MMO/UI/Screens/MMOUITop.h"
#include "MMO/UI/Screens/MMOUIGuide.h"
#include "MMO/UI/Screens/MMOUIInviteVerify.h"
#include "MMO/UI/Screens/MMOUILoading.h"
#include "MMO/UI/Screens/MMOUIRegister.h"
#include "MMO/UI/Widgets/MMOBtns.h"
#include "MMO/UI/Widgets/MMOLevelBar.h"
#include "MMO/UI/Widgets/MMOMovie.h"
#include "MMOFlowFixture.h"

namespace lg::test {
namespace {

using Journal = std::vector<std::string>;

/// Moves the open record of the chain headed by `pHead` to its step `pStep`;
/// the moved record's key, or empty (with a failure) when it is not of `pType`.
std::string MoveChain(int pHead, int pStep, MMOTaskType pType) {
    MMOUserData& data = MMOUserData::Instance();
    std::optional<MMOTaskRecord> head;
    // The optional holds a copy of the record, not a reference, so `head` stays usable below
    // whatever ModifyTaskRecord does to the list.
    for (const MMOTaskRecord& r : data.TaskRecordList())
        if (r.TaskID == pHead) head = r;
    if (!head) {
        ADD_FAILURE() << "no open record of chain " << pHead;
        return {};
    }
    data.ModifyTaskRecord(*head, pStep);
    // Looked up again by RecordID, the one handle kept across the move. The step number alone
    // proves nothing, so the type is checked too before the key is handed out.
    const MMOTaskRecord* moved = data.FindTaskRecord(head->RecordID);
    if (!moved || moved->TaskType != pType) {
        ADD_FAILURE() << "chain " << pHead << " did not move to a step of the type asked for";
        return {};
    }
    return moved->RecordKey();
}

// ---- Start-up

TEST_F(MMOFlowTest, StartUpRunsTheGameOnceBehindTheLoadingScreen) {
    agent.mmoUser = false;
    StartModule();
    EXPECT_TRUE(IsOpen<MMOUILoading>());
    // The two steps lie on either side of the 10 s: 9.5 s must not start the game yet, and 9.5 +
    // 0.6 = 10.1 s must have.
    StepSeconds(9.5f);
    EXPECT_EQ(initOvers, 0) << "the very first start takes 10 s";
    StepSeconds(0.6f);
    EXPECT_EQ(initOvers, 1);
    EXPECT_GT(Screen<MMOUILoading>()->Fill(), 0.92f);
    EXPECT_TRUE(IsOpen<MMOUILoading>()) << "it stays until the game's first start hook";

    Module().StartGame(nullptr);
    Module().StartGame(nullptr);  // the level start right after: one close
    // The screen needs this time to fill its bar to 1 and close. Both start hooks fall before it,
    // and the journal below still has a single close.
    StepSeconds(0.6f);
    EXPECT_FALSE(IsOpen<MMOUILoading>());
    EXPECT_EQ(Screen<MMOUILoading>()->Fill(), 1.0f);
    EXPECT_TRUE(MMOUserData::Instance().HasFirstLoaded());
    EXPECT_EQ(initOvers, 1);
    EXPECT_EQ(TakeJournal(), (Journal{"open MMOUILoading", "close MMOUILoading"}));
}

TEST_F(MMOFlowTest, AStartUpThatFoundNoInternetFinishesWhenTheLoginIsOverAfterTheFocusReturns) {
    bool online = false;
    // The source reads the local by reference, so setting `online` later in the test is all it
    // takes to bring the network back.
    InternetReachability::SetSource([&] { return online; });
    // Marks the first load as done, so this is not the 10 s first start and 1.5 s is enough to
    // reach the wait for the network.
    MMOUserData::Instance().FinishLoading();
    StartModule();
    StepSeconds(1.5f);
    EXPECT_EQ(initOvers, 0);
    EXPECT_TRUE(Screen<MMOUILoading>()->IsWaitingNet());

    // Losing and regaining the focus stands for the player's return to the game. While offline it
    // brings up the no-connection screen; the same pair with the network back closes it and lets
    // the login run.
    ApplicationFocus::Change(false);
    ApplicationFocus::Change(true);
    EXPECT_TRUE(IsOpen<MMOUINoConnection>());
    StepSeconds(1);
    EXPECT_EQ(initOvers, 0);

    online = true;
    ApplicationFocus::Change(false);
    ApplicationFocus::Change(true);
    EXPECT_FALSE(IsOpen<MMOUINoConnection>());
    // The login fails (no keys here): the start-up goes on all the same.
    StepSeconds(0.5f);
    EXPECT_EQ(initOvers, 1);
    // One more return of the focus, after the start-up is over, must not run the init continuation
    // a second time.
    ApplicationFocus::Change(false);
    ApplicationFocus::Change(true);
    StepSeconds(0.5f);
    EXPECT_EQ(initOvers, 1) << "the game starts once";
}

TEST_F(MMOFlowTest, ADisabledModuleKeepsItsLoadingScreenOnlyWhenAsked) {
    MMOModule* module = MMOModule::Instance();
    // The first flag turns the module off, the second keeps its loading screen. Both have to be
    // set before Init, which acts on them. With the screen kept, the game still waits out the 10
    // s.
    MMOModule::EnableMMO(false, true);
    module->Init(&agent, [this] { ++initOvers; });
    EXPECT_TRUE(IsOpen<MMOUILoading>());
    StepSeconds(10.1f);
    EXPECT_EQ(initOvers, 1);
    int started = 0;
    module->StartGame([&] { ++started; });
    StepSeconds(0.6f);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(IsOpen<MMOUILoading>());
    EXPECT_FALSE(module->IsAccessible());

    // With the module off EndGame calls its continuation before it returns, so no time is stepped
    // here. The journal then shows that no pop-up came after the loading screen.
    EndLevel();
    EXPECT_EQ(endOvers, 1);
    EXPECT_TRUE(TakeJournal() == (Journal{"open MMOUILoading", "close MMOUILoading"}));
}

TEST_F(MMOFlowTest, ADisabledModuleWithoutItsLoadingScreenLetsTheGameStartAtOnce) {
    MMOModule::EnableMMO(false, false);
    MMOModule::Instance()->Init(&agent, [this] { ++initOvers; });
    // Checked without a single step: the continuation has to run inside Init itself.
    EXPECT_EQ(initOvers, 1);
    EXPECT_FALSE(IsOpen<MMOUILoading>());
}

TEST_F(MMOFlowTest, WithoutItsTemplateTheModuleStillLetsTheGameStartAndPlay) {
    // The broken root goes in front of the others so that it is found first, and the cache is
    // emptied so that a template loaded earlier is not served in its place.
    Resources::PrependRoot(std::string(LG_TEST_FIXTURES_DIR) + "/MMOFlows/Broken");
    Resources::ClearCache();
    // Made before the module starts, since the error is logged while the start-up tries to load
    // the template.
    LogCapture log;
    MakeRegisteredUser();
    StartModule();
    EXPECT_EQ(initOvers, 1);
    // With working screens level 30 would bring pop-ups; here the continuation must come at once,
    // as there is no screen whose close could call it later.
    agent.level = 30;  // a skin-piece level
    EndLevel(true);
    EXPECT_EQ(endOvers, 1);
    EXPECT_FALSE(Module().MMOIsOn());
    EXPECT_TRUE(log.Contains("did not load", LogLevel::Error));
}

// ---- Level end

class MMOLevelEndTest : public MMOFlowTest {
protected:
    // The user is registered before the module starts. Otherwise the start hook in FinishLoading
    // would open the registration screen, and its entries and enter event would spoil the counts
    // of the tests.
    void SetUp() override {
        MMOFlowTest::SetUp();
        MakeRegisteredUser();
        StartModule();
        FinishLoading();
        // The overlay's real level bar (its fill takes 0.3 s).
        SceneObject* overlay = SceneObject::Create("Overlay");
        overlay->AddComponent<RectTransform>();
        std::shared_ptr<const Template> tpl = Resources::Load<Template>("MMO/Prefabs/Parts/LevelBar");
        // Each lookup passes a null on, so a missing template or component ends in the assertion
        // below and not in a crash. A fatal failure in SetUp also keeps the test body from
        // running.
        SceneObject* barObject = tpl ? tpl->Instantiate(overlay) : nullptr;
        bar = barObject ? barObject->GetComponent<MMOLevelBar>() : nullptr;
        ASSERT_NE(bar, nullptr);
    }
    /// The level end, stepped past the bar's fill.
    void End(bool pPerfect = false) {
        EndLevel(pPerfect);
        StepSeconds(0.35f);
    }
    /// Takes the skin card's plain claim and waits out its flight.
    void Claim() {
        Screen<MMOUISkinPiece>()->OnClickClaim();
        StepSeconds(1.7f);
    }
    /// The level bar in place, set up at `level`.
    void UseBar(int level) {
        // The level goes first, because the bar is set up from the agent's level when it is handed
        // over.
        agent.level = level;
        Module().SetMMOUI(nullptr, bar);
    }
    void TapNo() {
        // Does nothing when there is no such screen. A pop-up already on its way out still gets
        // the call, which is what the double taps in these tests rely on.
        if (MMOUIBonusGeneral* pop = Screen<MMOUIBonusGeneral>()) pop->OnClickNo();
    }
    MMOLevelBar* bar = nullptr;
};

TEST_F(MMOLevelEndTest, NotAccessibleTheLevelEndAnswersTrueAtOnceAndShowsNothing) {
    agent.mmoUser = false;
    UseBar(10);
    End(true);
    EXPECT_EQ(endOvers, 1);
    EXPECT_TRUE(TakeJournal().empty());
    EXPECT_EQ(enters, 0);
}

TEST_F(MMOLevelEndTest, ASpotOnTheLevelBarOffersTheLevelBonusAndItsCloseEndsTheLevelOnce) {
    UseBar(10);
    EXPECT_TRUE(bar->Owner().ActiveSelf());
    End();
    EXPECT_TRUE(IsOpen<MMOUIBonusGeneral>());
    EXPECT_EQ(Screen<MMOUIBonusGeneral>()->Type(), MMOBonusType::LevelProgress);
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(Module().MMOIsOn());
    // Both numbers are read before the tap. The check below then proves one grant for two taps:
    // `before + bonus`, not `before + 2 * bonus`.
    const int before = agent.diamond;
    const int bonus = Screen<MMOUIBonusGeneral>()->BonusNum();
    TapNo();
    TapNo();
    EXPECT_EQ(endOvers, 0) << "the pop-up's exit plays first";
    StepSeconds(0.4f);
    EXPECT_EQ(endOvers, 1);
    EXPECT_EQ(agent.diamond, before + bonus);
    EXPECT_EQ(exits, 1);
    // The screen is already closed. The repeated close is still recorded, as the last entry of the
    // journal, but it must run neither the continuation nor the exit event again.
    Module().UIMgr()->CloseUI<MMOUIBonusGeneral>();  // closed once more
    StepSeconds(0.4f);
    EXPECT_EQ(endOvers, 1);
    EXPECT_EQ(exits, 1);
    // A close is recorded even without an open before it: MMOUITop appears here just because
    // leaving the module closes it.
    EXPECT_EQ(TakeJournal(), (Journal{"open MMOUIBonusGeneral", "close MMOUIBonusGeneral", "close MMOUITop",
                                      "close MMOUIBonusGeneral"}));
}

TEST_F(MMOLevelEndTest, ALateAdResultAfterTheTakeNeitherGrantsNorEndsTheLevelAgain) {
    UseBar(5);
    End();
    MMOUIBonusGeneral* pop = Screen<MMOUIBonusGeneral>();
    // The ad is asked for and left unanswered, then the plain bonus is taken. The answers come
    // when the pop-up is closed and the level over, and must change nothing.
    pop->OnClickAd();
    pop->OnClickAd();
    const int bonus = pop->BonusNum();
    TapNo();
    StepSeconds(0.4f);
    EXPECT_EQ(endOvers, 1);
    const int after = agent.diamond;
    agent.AnswerAd(true);
    agent.AnswerAd(true);
    StepSeconds(0.4f);
    EXPECT_EQ(agent.diamond, after);
    // The player starts with no diamonds, so the whole balance is the plain bonus, without the
    // doubling of the ad.
    EXPECT_EQ(after, bonus);
    EXPECT_EQ(endOvers, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(MMOLevelEndTest, APaidAdGrantsTwiceTheBonusOnceAndAnUnpaidOneKeepsThePopUp) {
    UseBar(20);
    End();
    MMOUIBonusGeneral* pop = Screen<MMOUIBonusGeneral>();
    pop->OnClickAd();
    // An unpaid ad leaves the pop-up open and usable: the second tap has to be able to ask for
    // another ad, and that one pays.
    agent.AnswerAd(false);
    StepSeconds(0.4f);
    EXPECT_TRUE(pop->IsOpened());
    pop->OnClickAd();
    agent.AnswerAd(true);
    StepSeconds(0.4f);
    EXPECT_EQ(agent.diamond, 2 * pop->BonusNum());
    EXPECT_EQ(endOvers, 1);
    // Two taps on the ad button with one paid answer give one such event.
    EXPECT_EQ(agent.Count("Event LevelClear_Bonus Bonus=LevelClear_Bonus_Click"), 1);
}

TEST_F(MMOLevelEndTest, APerfectPassOffersTheComboBonusButABonusLevelGetsTheInstallBonusInstead) {
    // The space after the comma is part of the test: the list has to be read with it. Level 8 is
    // not in the list and so gets the perfect-pass bonus, while level 7 gets the install bonus
    // although it was passed perfectly too.
    agent.config["BonusLevel"] = "7, 12";
    agent.config["BonusDiamond"] = "500";
    UseBar(8);
    End(true);
    EXPECT_EQ(Screen<MMOUIBonusGeneral>()->Type(), MMOBonusType::PerfectPass);
    TapNo();
    StepSeconds(0.4f);
    EXPECT_EQ(endOvers, 1);
    // Empties the journal of the first level, so the comparison at the end covers level 7 alone.
    TakeJournal();

    UseBar(7);
    End(true);
    EXPECT_FALSE(IsOpen<MMOUIBonusGeneral>());
    ASSERT_TRUE(IsOpen<MMOUIBonusInstall>());
    EXPECT_EQ(Screen<MMOUIBonusInstall>()->BonusNum(), 500);
    Screen<MMOUIBonusInstall>()->OnClickNo();
    Screen<MMOUIBonusInstall>()->OnClickNo();
    StepSeconds(0.4f);
    EXPECT_EQ(endOvers, 2);
    // The second tap on No falls into the pop-up's exit and must not show the interstitial again.
    EXPECT_EQ(agent.Count("ShowIV IV_Roblox_Bonus"), 1);
    EXPECT_EQ(TakeJournal(), (Journal{"open MMOUIBonusInstall", "close MMOUIBonusInstall", "close MMOUITop"}));
}

TEST_F(MMOLevelEndTest, TheInstallBonusPaysItsRemoteAmountForAPaidAdAndClosesOnAnUnpaidOne) {
    agent.config["BonusLevel"] = "12,13";
    agent.config["BonusDiamond"] = "-40";  // a hostile value grants nothing
    UseBar(12);
    End();
    EXPECT_EQ(Screen<MMOUIBonusInstall>()->BonusNum(), 0);
    Screen<MMOUIBonusInstall>()->OnClickYes();
    // Unlike MMOUIBonusGeneral, which stays open after an unpaid ad, this pop-up closes and the
    // level ends.
    agent.AnswerAd(false);
    StepSeconds(0.4f);
    EXPECT_EQ(endOvers, 1);
    EXPECT_EQ(agent.diamond, 0);

    // The amount is changed between two level ends without a restart, so it has to be read anew: 0
    // before, 300 now. The ad is answered twice but pays once, which leaves 300 and not 600.
    agent.config["BonusDiamond"] = "300";
    agent.level = 13;
    End();
    Screen<MMOUIBonusInstall>()->OnClickYes();
    agent.AnswerAd(true);
    agent.AnswerAd(true);
    StepSeconds(0.4f);
    EXPECT_EQ(endOvers, 2);
    EXPECT_EQ(agent.diamond, 300);
}

TEST_F(MMOLevelEndTest, TheLevelEndDecisionTree) {
    // One row is one level end: the state it starts from and the pop-ups it must show. Level 30
    // with a perfect pass and "30" as bonus level gives the level bonus, then the install bonus,
    // and no skin pieces although 30 is a piece level, because the install bonus takes their
    // place.
    struct Case {
        int level;
        bool perfect;
        const char* bonusLevels;
        bool mmoUser, registered;
        Journal shown;  // the pop-ups in order, each taken the plain way
    };
    const std::vector<Case> cases = {
        {10, false, "", false, true, {}},                                     // not accessible
        {30, true, "30", true, false, {}},                                    // not registered
        {7, false, "", true, true, {}},                                       // nothing due
        {10, false, "", true, true, {"LevelProgress"}},                       // a spot
        {10, true, "", true, true, {"LevelProgress"}},                        // a spot before the perfect pass
        {8, true, "", true, true, {"PerfectPass"}},                           // a perfect pass
        {8, true, "8", true, true, {"MMOUIBonusInstall"}},                    // a bonus level: install instead
        {8, false, "4,8", true, true, {"MMOUIBonusInstall"}},
        {9, false, "", true, true, {"MMOUISkinPiece"}},                       // every 3rd level to 30
        {30, false, "", true, true, {"LevelProgress", "MMOUISkinPiece"}},     // a spot and pieces
        {30, true, "30", true, true, {"LevelProgress", "MMOUIBonusInstall"}}, // install before pieces
        {35, true, "", true, true, {"LevelProgress", "MMOUISkinPiece"}},      // every 5th to 60
        {65, false, "", true, true, {"LevelProgress"}},                       // a spot, no pieces past 60
        {70, false, "", true, true, {"LevelProgress", "MMOUISkinPiece"}},     // every 10th past 60
    };
    for (const Case& c : cases) {
        // The agent, the user data and the module live on from row to row, so each row sets all
        // its inputs again, even those equal to the row before. An empty username means not
        // registered.
        agent.mmoUser = c.mmoUser;
        agent.config["BonusLevel"] = c.bonusLevels;
        MMOUserData::Instance().SetUsername(c.registered ? "builder_kid" : "");
        UseBar(c.level);
        // `endOvers` counts over the whole table, so a row is judged by the difference: exactly
        // one more.
        const int before = endOvers;
        Journal shown;
        End(c.perfect);
        // Each round takes the pop-up that is open and gives it time to leave, until the
        // continuation has run. For level 30 without a perfect pass round one takes the level
        // bonus and round two the skin card. The limit of 10 turns a chain that does not end into
        // a failed check and not an endless loop.
        for (int guard = 0; guard < 10 && endOvers == before; ++guard) {
            // A pop-up playing its exit still counts as opened. Without the second condition it
            // could be listed twice in `shown`.
            if (MMOUIBonusGeneral* pop = Screen<MMOUIBonusGeneral>(); pop->IsOpened() && !pop->IsPoppingOut()) {
                shown.push_back(pop->Type() == MMOBonusType::LevelProgress ? "LevelProgress" : "PerfectPass");
                pop->OnClickNo();
            } else if (MMOUIBonusInstall* install = Screen<MMOUIBonusInstall>();
                       install->IsOpened() && !install->IsPoppingOut()) {
                shown.push_back("MMOUIBonusInstall");
                install->OnClickNo();
            } else if (MMOUISkinPiece* card = Screen<MMOUISkinPiece>(); card->IsOpened()) {
                shown.push_back("MMOUISkinPiece");
                Claim();
            }
            StepSeconds(0.4f);
        }
        EXPECT_EQ(shown, c.shown) << "level " << c.level << (c.perfect ? " perfect" : "") << " bonus '"
                                  << c.bonusLevels << "'";
        EXPECT_EQ(endOvers, before + 1) << "level " << c.level;
        EXPECT_FALSE(Module().MMOIsOn()) << "level " << c.level;
    }
    // Over the whole table each turning on has its turning off, also for the rows that chain two
    // pop-ups.
    EXPECT_EQ(enters, exits);
}

TEST_F(MMOLevelEndTest, WithTheAgentGoneTheInstallBonusStillClosesAndTheLevelEnds) {
    agent.config["BonusLevel"] = "12";
    UseBar(12);
    End();
    ASSERT_TRUE(IsOpen<MMOUIBonusInstall>());
    LogCapture log;
    // The agent goes away while the pop-up is already open, so the tap below meets the missing
    // agent in the middle of the flow. The log is captured from before this call, so an error from
    // here on is counted.
    MMOAgentManager::Instance().Init(nullptr);
    Screen<MMOUIBonusInstall>()->OnClickYes();  // the ad answers "not paid" at once
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen<MMOUIBonusInstall>());
    EXPECT_EQ(endOvers, 1);
    EXPECT_GE(log.Count(LogLevel::Error), 1);
}

TEST_F(MMOLevelEndTest, SkinPiecesComeOnTheirLevelsAndADoubleAddsThemOnceMore) {
    UseBar(3);
    End();
    ASSERT_TRUE(IsOpen<MMOUISkinPiece>());
    MMOUISkinPiece* card = Screen<MMOUISkinPiece>();
    const int skin = card->SkinID();
    EXPECT_EQ(card->AddCount(), 10);
    // The 10 pieces are already in the count while the card is still open: opening it grants them,
    // and the claim just sends the card off.
    EXPECT_EQ(MMOUserData::Instance().GetSkinPieceCount(skin), 10);
    card->OnClickDouble();
    // The first paid answer adds 10 more, for 20. The claim and the second answer come while the
    // card is already flying, and must not bring it to 30.
    agent.AnswerAd(true);
    card->OnClickClaim();  // the card is already on its way: nothing more
    agent.AnswerAd(true);
    EXPECT_EQ(endOvers, 0) << "the card flies to the skin first";
    StepSeconds(1.7f);
    EXPECT_EQ(MMOUserData::Instance().GetSkinPieceCount(skin), 20);
    EXPECT_EQ(endOvers, 1);
    EXPECT_EQ(exits, 1);

    UseBar(4);
    End();
    EXPECT_FALSE(IsOpen<MMOUISkinPiece>()) << "level 4 gives no pieces";
    EXPECT_EQ(endOvers, 2);
}

TEST_F(MMOLevelEndTest, EveryFullSkinEndsTheLevelWithoutACard) {
    // Fills every skin to its own maximum, so no skin is left to give pieces to. Level 9 would
    // show the card otherwise, as the decision table above has it.
    for (const MMODataSkin* row : MMOTableSkin::Instance().GetAll())
        MMOUserData::Instance().AddSkinPieceCount(row->SkinID, row->MaxCount);
    UseBar(9);
    End();
    EXPECT_FALSE(IsOpen<MMOUISkinPiece>());
    EXPECT_EQ(endOvers, 1);
}

TEST_F(MMOLevelEndTest, AChainOfPopUpsKeepsTheModuleOnFromTheFirstToTheLast) {
    // Level 30: a spot of the bar (the level bonus), then skin pieces.
    UseBar(30);
    End(true);
    ASSERT_TRUE(IsOpen<MMOUIBonusGeneral>());
    TapNo();
    StepSeconds(0.4f);
    ASSERT_TRUE(IsOpen<MMOUISkinPiece>());
    EXPECT_EQ(enters, 1);
    // The bonus pop-up is gone by now, but the card entered before it left, so the exit event has
    // to wait until the card closes.
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(Module().MMOIsOn());
    EXPECT_EQ(endOvers, 0);
    Claim();
    EXPECT_EQ(endOvers, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(Module().MMOIsOn());
    // The card opens before the bonus pop-up's Exit: the module never goes off between them.
    EXPECT_EQ(TakeJournal(), (Journal{"open MMOUIBonusGeneral", "close MMOUIBonusGeneral", "open MMOUISkinPiece",
                                      "close MMOUITop", "close MMOUISkinPiece", "close MMOUITop"}));
}

TEST_F(MMOLevelEndTest, TheWonLevelMovesTheDailyLevelTaskOnce) {
    MMOUserData& data = MMOUserData::Instance();
    data.CheckTask();
    const std::string key = MoveChain(202, 222, MMOTaskType::DailyLevel);
    ASSERT_FALSE(key.empty());
    // Level 4 has no spot on the bar and no pieces, so no pop-up stands in the way and each End
    // runs to its continuation.
    UseBar(4);
    End();
    End();
    // Two won levels, one step each.
    EXPECT_EQ(data.GetTaskValue(key), 2);
}

TEST_F(MMOLevelEndTest, ALevelBarThatIsGoneLeavesTheLevelEndToTheOtherBonuses) {
    UseBar(10);
    // The module was given this bar and is not told that it goes. `bar` must not be used after
    // this line.
    lg::Destroy(&bar->Owner());
    agent.level = 10;
    End();
    EXPECT_FALSE(IsOpen<MMOUIBonusGeneral>()) << "no bar, no level bonus";
    EXPECT_EQ(endOvers, 1);
    Module().InitMMOUI();  // nothing to wire, nothing breaks
}

TEST_F(MMOLevelEndTest, AnUnregisteredModuleUserGetsNoBonusAndNoBar) {
    // Has to come before UseBar, because the bar is shown or hidden when it is handed over.
    MMOUserData::Instance().SetUsername("");
    UseBar(10);
    EXPECT_FALSE(bar->Owner().ActiveSelf());
    End(true);
    EXPECT_EQ(endOvers, 1);
    EXPECT_TRUE(TakeJournal().empty());
}

// ---- Level start

class MMOLevelStartTest : public MMOFlowTest {
protected:
    void SetUp() override {
        MMOFlowTest::SetUp();
        agent.mmoUser = true;
        // With the movie marked as seen, the start hook goes straight to the registration and does
        // not play the intro first.
        MMOUserData::Instance().FinishMovie();
        StartModule();
        FinishLoading();
    }
    int started = 0;
    void StartLevel() {
        Module().StartGame([this] { ++started; });
    }
};

TEST_F(MMOLevelStartTest, TheFirstRegistrationLeadsToTheTutorialAndTheLevelStartWaitsForItsEnd) {
    // FinishLoading's start hook already met the new user: registration is open.
    ASSERT_TRUE(IsOpen<MMOUIFirstFill>());
    EXPECT_EQ(enters, 1);
    Module().UIMgr()->CloseUI<MMOUIFirstFill>();  // reset for a level start we can count
    TakeJournal();
    // Reset after the close above, which belongs to the first visit. From here on enters and exits
    // must balance by themselves.
    exits = 0;
    enters = 0;
    StartLevel();
    ASSERT_TRUE(IsOpen<MMOUIFirstFill>());
    SceneObject* field = Screen<MMOUIFirstFill>()->Owner().FindChild("Frame/Input_Name");
    ASSERT_NE(field, nullptr);
    field->GetComponent<InputField>()->SetText("builder_kid");
    Screen<MMOUIFirstFill>()->OnClickSubmit();
    Screen<MMOUIFirstFill>()->OnClickSubmit();
    // The tutorial opens while the registration is still playing its exit. That overlap keeps the
    // module on, so no exit event falls between the two screens.
    EXPECT_TRUE(IsOpen<MMOUIGuide>());
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen<MMOUIFirstFill>());
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(Module().MMOIsOn()) << "the tutorial keeps it on";
    EXPECT_EQ(exits, 0);
    // Each step done as its button would, to the tutorial's end; then closed once more.
    for (int i = 0; i < 2 * Screen<MMOUIGuide>()->StepCount() && IsOpen<MMOUIGuide>(); ++i) {
        Screen<MMOUIGuide>()->OnStepExcute();
        StepSeconds(2.0f);
    }
    EXPECT_FALSE(IsOpen<MMOUIGuide>());
    // Closing it again must not run the level's continuation again: `started` stays 1.
    Module().UIMgr()->CloseUI<MMOUIGuide>();
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(Module().MMOIsOn());
    EXPECT_EQ(exits, enters) << "the tutorial's own visit to the main screen counts off too";
    EXPECT_TRUE(MMOUserData::Instance().HasRegistered());
    EXPECT_TRUE(MMOUserData::Instance().IsGuideFinished());

    StartLevel();
    EXPECT_EQ(started, 2) << "done once, never again";
    EXPECT_FALSE(IsOpen<MMOUIFirstFill>());
}

TEST_F(MMOLevelStartTest, PuttingTheRegistrationOffLetsTheLevelStartGoOn) {
    // The start hook in FinishLoading has already opened the registration. It is closed here so
    // that StartLevel opens it anew, this time with the counted continuation behind it.
    Module().UIMgr()->CloseUI<MMOUIFirstFill>();
    StartLevel();
    Screen<MMOUIFirstFill>()->OnClickLater();
    StepSeconds(0.4f);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(Module().MMOIsOn());
    // Putting it off also marks the tutorial as finished, though no name was set.
    EXPECT_TRUE(MMOUserData::Instance().IsGuideFinished());
    EXPECT_FALSE(MMOUserData::Instance().HasRegistered());
}

TEST_F(MMOLevelStartTest, TheBubbleFloatsAtMultiplesOfTheRemoteDeltaOncePerLevel) {
    Module().UIMgr()->CloseUI<MMOUIFirstFill>();
    MMOUserData& data = MMOUserData::Instance();
    data.SetUsername("builder_kid");
    // A name and a finished tutorial clear the earlier steps of the level start out of the way, so
    // it gets as far as the bubble.
    data.FinishGuide();
    struct Case {
        const char* delta;
        int level;
        bool bubble;
    };
    // The order of the rows matters, as the module remembers the level of the last bubble. With a
    // delta of 3, level 3 gets one, level 3 again does not, 4 is no multiple and 6 is. "0" and an
    // empty value give none, and -1 acts like 1: level 10 gets its bubble once.
    for (const Case& c : {Case{"3", 3, true}, Case{"3", 3, false}, Case{"3", 4, false}, Case{"3", 6, true},
                          Case{"0", 8, false}, Case{"", 9, false}, Case{"-1", 10, true}, Case{"-1", 10, false}}) {
        agent.config["BubbleDelta"] = c.delta;
        agent.level = c.level;
        // Closes a bubble left by the row before, so the check tells about this row alone.
        Module().UIMgr()->CloseUI<MMOUIBubble>();
        TakeJournal();
        StartLevel();
        EXPECT_EQ(IsOpen<MMOUIBubble>(), c.bubble) << "delta " << c.delta << " level " << c.level;
    }
    EXPECT_EQ(started, 8);
    EXPECT_FALSE(Module().MMOIsOn()) << "the bubble does not turn the module on";

    // The delta is still -1 from the last row, so a new level is enough for a new bubble.
    agent.level = 11;
    StartLevel();
    Screen<MMOUIBubble>()->OnClickBubble();
    ASSERT_TRUE(IsOpen<MMOUIBonusGeneral>());
    EXPECT_EQ(Screen<MMOUIBonusGeneral>()->Type(), MMOBonusType::Bubble);
    EXPECT_FALSE(IsOpen<MMOUIBubble>());
    Screen<MMOUIBonusGeneral>()->OnClickNo();
    StepSeconds(0.4f);
    EXPECT_FALSE(Module().MMOIsOn());
}

TEST_F(MMOLevelStartTest, AnUntappedBubbleFloatsOffAfterTenSeconds) {
    Module().UIMgr()->CloseUI<MMOUIFirstFill>();
    MMOUserData::Instance().SetUsername("builder_kid");
    MMOUserData::Instance().FinishGuide();
    agent.config["BubbleDelta"] = "1";
    agent.level = 5;
    StartLevel();
    ASSERT_TRUE(IsOpen<MMOUIBubble>());
    StepSeconds(10.1f);
    EXPECT_FALSE(IsOpen<MMOUIBubble>());
    EXPECT_FALSE(IsOpen<MMOUIBonusGeneral>());
}

TEST_F(MMOFlowTest, TheIntroMoviePlaysOnceForANewModuleUserWithTheGameHidden) {
    agent.mmoUser = true;
    // The switch has to work with the space in front of the 1 as well.
    agent.config["MMOMovieSwitch"] = " 1";
    MMOUserData::Instance().FinishGuide();
    StartModule();
    FinishLoading();
    EXPECT_EQ(agent.journal, (std::vector<std::string>{"MovieShow true"}));
    MMOMovie* movie = world->FindFirst<MMOMovie>();
    ASSERT_NE(movie, nullptr);
    // Long enough for the movie to run to its end, which also brings the game back.
    StepSeconds(21.1f);
    EXPECT_EQ(agent.Count("MovieShow false"), 1);
    EXPECT_TRUE(MMOUserData::Instance().IsMovieFinished());
    // The movie's object is gone from the world after one more step, not at the moment the movie
    // ends.
    Step();
    EXPECT_EQ(world->FindFirst<MMOMovie>(), nullptr);
    Module().StartGame(nullptr);
    EXPECT_EQ(agent.Count("MovieShow true"), 1);
}

// ---- Entering and leaving, single operations

TEST_F(MMOFlowTest, EnteringTwiceAndLeavingOnceTurnsTheModuleOnAndOffOnce) {
    MakeRegisteredUser();
    StartModule();
    FinishLoading();
    Module().Enter(0);
    // The module is already on, so the second call changes the part shown but fires no enter
    // event.
    Module().Enter(1);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(Screen<MMOUIMain>()->Part(), 1);
    EXPECT_TRUE(IsOpen<MMOUITop>());
    Module().ShowTip("Saved");
    EXPECT_TRUE(IsOpen<MMOUITip>());
    EXPECT_EQ(Screen<MMOUITip>()->Tip(), "Saved");
    Screen<MMOUIMain>()->Exit();
    Screen<MMOUIMain>()->Exit();
    EXPECT_EQ(exits, 1);
    // The top bar closes with the exit itself, while the main screen plays its exit first and is
    // checked after the 2 s.
    EXPECT_FALSE(IsOpen<MMOUITop>());
    StepSeconds(2);
    EXPECT_FALSE(IsOpen<MMOUIMain>());
    EXPECT_FALSE(IsOpen<MMOUITip>());
    Module().Exit();  // nothing on: nothing changes
    EXPECT_EQ(exits, 1);
    Module().ShowTip("Not now");
    EXPECT_FALSE(IsOpen<MMOUITip>());
    EXPECT_EQ(agent.Count("Event Robux_Action RobuxAction=Robux_Enter"), 1);
    EXPECT_EQ(agent.Count("Event Robux_Action RobuxAction=Skin_Click"), 1);
}

TEST_F(MMOFlowTest, TheEntryButtonsFollowAccessAndOpenTheModule) {
    MakeRegisteredUser();
    StartModule();
    FinishLoading();
    SceneObject* o = SceneObject::Create("MMOBtns");
    MMOBtns* btns = o->AddComponent<MMOBtns>();
    Module().SetMMOUI(btns, nullptr);
    btns->OnClickSkin();
    EXPECT_TRUE(IsOpen<MMOUIMain>());
    EXPECT_EQ(Screen<MMOUIMain>()->Part(), 1);
    Screen<MMOUIMain>()->Exit();
    btns->OnClickInvitationCode();
    EXPECT_TRUE(IsOpen<MMOUIInviteVerify>());
    int invited = 0;
    Module().OnInvited.Add(MMOModule::EventHandler::Function(&invited, [&](const std::monostate&) { ++invited; }));
    Screen<MMOUIInviteVerify>()->DelInvited();
    EXPECT_EQ(invited, 1);
    lg::Destroy(o);
    // The destroyed object needs a step to be really gone, so that InitMMOUI meets buttons that no
    // longer exist.
    Step();
    Module().InitMMOUI();  // the buttons are gone: nothing to wire
}

TEST_F(MMOFlowTest, ARewardedAdThatPaidMovesTheAdTasks) {
    MakeRegisteredUser();
    StartModule();
    MMOUserData& data = MMOUserData::Instance();
    const std::string key = MoveChain(101, 102, MMOTaskType::WatchRV);
    ASSERT_FALSE(key.empty());
    Module().WatchRVSuccessfully();
    Module().WatchRVSuccessfully();
    EXPECT_EQ(data.GetTaskValue(key), 2);
    // Access is checked at each call, so the user's change takes effect without a restart.
    agent.mmoUser = false;
    Module().WatchRVSuccessfully();
    EXPECT_EQ(data.GetTaskValue(key), 2) << "not accessible: nothing counts";
}

TEST_F(MMOFlowTest, TheLevelEndRewardReadsTheOpenCollectTaskAndTheLevelTable) {
    StartModule();
    // The 202 chain opens on its collect step (5000).
    EXPECT_EQ(Module().GetRewardDiamondOfLevel(4700, 10), 33);
    // Read from the table, so the test holds when the row's amount is changed.
    const int base = MMOTableLevelDiamond::Instance().GetData(2)->Diamond;
    EXPECT_EQ(Module().GetRewardDiamondOfLevel(0, 2), base);
    EXPECT_EQ(Module().GetRewardDiamondOfLevel(0, 500), 1) << "no row: a base of 1";
}

TEST_F(MMOFlowTest, DeletingBeforeAnyLoginSendsNothingAndAnswersNothing) {
    StartModule();
    int answers = 0;
    Module().DeleteAccount([&](bool) { ++answers; });
    // Gives a late answer the time to arrive, so the zero means no answer at all and not just none
    // yet.
    StepSeconds(0.5f);
    EXPECT_EQ(answers, 0);
}

TEST_F(MMOFlowTest, TheModuleUserEventAndTheResultPageAreLogged) {
    StartModule();
    Module().LogMMOUser(true);
    Module().LogMMOUser(false);
    Module().RewardGet(true);
    Module().RewardGet(false);
    // The flag picks the event's name for LogMMOUser but the value of Result for RewardGet.
    EXPECT_EQ(agent.Count("Event Robux_True Redeem=Yes"), 1);
    EXPECT_EQ(agent.Count("Event Robux_False Redeem=Yes"), 1);
    EXPECT_EQ(agent.Count("Event Result_Page Result=Get_More"), 1);
    EXPECT_EQ(agent.Count("Event Result_Page Result=Normal_Get"), 1);
}

}  // namespace
}  // namespace lg::test
