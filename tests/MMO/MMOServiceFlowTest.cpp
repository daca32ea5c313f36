// The module's flows against the local reward service on loopback: the
// login behind the loading screen, the levels it reports, the cloud copy,
// and a service that is down at start-up and back later.

#include <gtest/gtest.h>

#include <memory>

#include "Engine/Platform/ApplicationFocus.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMODataSyncManager.h"
#include "MMO/Net/MMORequests.h"
#include "MMO/Net/MMORespond.h"
#include "MMO/Net/UUIDTool.h"
#include "MMO/UI/Bonus/MMOUIBonusGeneral.h"
#include "MMO/UI/Bonus/MMOUIBonusInstall.h"
#include "MMO/UI/Bonus/MMOUIBubble.h"
#include "MMO/UI/Bonus/MMOUISkinPiece.h"
#include "MMO/UI/Screens/MMOUILoading.h"
#include "MMOFlowFixture.h"
#include "support/RewardServiceKit.h"

namespace lg::test {
namespace {

// The service answers over a real connection, so the tests wait for a condition and not for a
// number of frames, then compare the module's state with the service's own store.
class MMOServiceFlowTest : public MMOFlowTest {
protected:
    void SetUp() override {
        MMOFlowTest::SetUp();
        // Reset before and after each test, so that nothing the tool keeps carries over from one
        // test to the next.
        UUIDTool::Reset();
        service = std::make_unique<reward::RewardService>(TestServiceSettings());
        ASSERT_GT(service->Start(), 0);
        UseService(*service);
    }
    void TearDown() override {
        MMOFlowTest::TearDown();
        // The service stops only after the module has been taken down, so the module does not lose
        // it in the middle of a test.
        service.reset();
        UUIDTool::Reset();
    }
    // Without a request manager nothing can be running, so that counts as idle.
    bool Idle() {
        MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
        return !client || client->RunningCount() == 0;
    }
    // Looks the account up by the uid a login request would carry now; empty when the service
    // holds no such account.
    std::optional<reward::RewardAccount> Account() { return service->Store().Find(MMORequestLogin().uid); }
    bool LoggedIn() { return MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>().has_value(); }
    /// A won level as the game reports it; the pop-ups are taken as a player would.
    void WinLevel() {
        // The level's end is reported once, then up to 120 steps are run. In each, an open bonus
        // pop-up is answered with no and an open skin card is claimed, until the end callback has
        // come. Exactly one more callback is accepted.
        const int before = endOvers;
        EndLevel();
        for (int i = 0; i < 120 && endOvers == before; ++i) {
            if (MMOUIBonusGeneral* pop = Screen<MMOUIBonusGeneral>(); pop && pop->IsOpened()) pop->OnClickNo();
            if (MMOUISkinPiece* card = Screen<MMOUISkinPiece>(); card && card->IsOpened()) card->OnClickClaim();
            Step();
        }
        ASSERT_EQ(endOvers, before + 1);
        ++agent.level;  // the game raises its module level after the module's road
    }

    std::unique_ptr<reward::RewardService> service;
};

// Follows one player from the login through three won levels to the upload of the save.
TEST_F(MMOServiceFlowTest, TheLoginTheLevelsAndTheCloudCopyAgreeWithTheService) {
    MakeRegisteredUser();
    StartModule();
    ASSERT_TRUE(StepUntil([&] { return LoggedIn(); }));
    EXPECT_EQ(initOvers, 0) << "the loading screen does not wait for the login, nor end with it";
    FinishLoading();
    EXPECT_EQ(initOvers, 1);
    ASSERT_TRUE(Account());
    // The login's follow-up requests answer in real time, not in frames.
    ASSERT_TRUE(StepUntil([&] { return Idle(); }));
    EXPECT_FALSE(MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>()->invite_code.empty());
    EXPECT_TRUE(MMOAPIRequestManager::Instance()->GetData<MMORespondInviteProgress>().has_value());
    EXPECT_TRUE(MMODataSyncManager::Instance()->IsSynced());

    // The game's level goes up only after each report. Starting at 1, the three wins report 1, 2
    // and 3 and leave the game at 4.
    for (int i = 0; i < 3; ++i) WinLevel();
    ASSERT_TRUE(StepUntil([&] { return Idle(); }));
    EXPECT_EQ(Account()->level, 3) << "the last level passed, before the game raised it";
    EXPECT_EQ(agent.level, 4);
    EXPECT_GT(MMOUserData::Instance().GetSkinPieceCount(Screen<MMOUISkinPiece>()->SkinID()), 0);

    // A focus change uploads the save: the cloud copy is the module's record.
    ApplicationFocus::Change(false);
    // Idle alone could hold before the upload has begun; a version above 0 shows that the copy has
    // arrived.
    ASSERT_TRUE(StepUntil([&] { return Idle() && Account()->version > 0; }));
    EXPECT_EQ(Account()->version, MMOUserData::Instance().DataVersion());
    ApplicationFocus::Change(true);
    ASSERT_TRUE(StepUntil([&] { return Idle(); }));
}

TEST_F(MMOServiceFlowTest, WithTheServiceDownStartUpAndPlayGoOnAndTheNextLoginCatchesUp) {
    reward::RewardFaults down;
    down.dropConnection = true;
    // The fault is set before the module starts, so the first login already fails.
    service->SetFaults(down);
    MakeRegisteredUser();
    StartModule();
    FinishLoading();
    EXPECT_EQ(initOvers, 1);
    for (int i = 0; i < 2; ++i) WinLevel();
    ASSERT_TRUE(StepUntil([&] { return Idle(); }));
    EXPECT_FALSE(LoggedIn());
    EXPECT_FALSE(Account()) << "nothing reached the service";

    service->ClearFaults();
    // Losing and regaining focus makes the module try the login again, now that the service
    // answers.
    ApplicationFocus::Change(false);
    ApplicationFocus::Change(true);
    ASSERT_TRUE(StepUntil([&] { return LoggedIn() && Idle(); }));
    EXPECT_TRUE(MMODataSyncManager::Instance()->IsSynced());
    // The wins at levels 1 and 2 never arrived. This third one reports 3, which brings the account
    // up to date without sending the earlier ones again.
    WinLevel();
    ASSERT_TRUE(StepUntil([&] { return Idle(); }));
    EXPECT_EQ(Account()->level, 3);
    // The late login must not report the end of the loading a second time.
    EXPECT_EQ(initOvers, 1);
}

TEST_F(MMOServiceFlowTest, ACloudCopyThatCannotBeReadNeverHoldsTheStartUp) {
    reward::RewardFaults foreign;
    foreign.foreignCloudCopy = true;
    service->SetFaults(foreign);
    MakeRegisteredUser();
    // Kept from before the start, to show below that the unreadable copy did not replace the local
    // record.
    const std::string name = MMOUserData::Instance().Username();
    StartModule();
    ASSERT_TRUE(StepUntil([&] { return LoggedIn() && Idle(); }));
    EXPECT_FALSE(MMODataSyncManager::Instance()->IsSynced()) << "refused, and no upload over it";
    FinishLoading();
    EXPECT_EQ(initOvers, 1);
    EXPECT_EQ(MMOUserData::Instance().Username(), name) << "the local record stands";
    // A level must still end normally while the module is not synced; the helper checks this
    // itself.
    WinLevel();
}

TEST_F(MMOServiceFlowTest, DeletingTheAccountAnswersOnceAndStopsTheUploads) {
    MakeRegisteredUser();
    StartModule();
    ASSERT_TRUE(StepUntil([&] { return LoggedIn() && Idle(); }));
    ASSERT_TRUE(Account());
    std::vector<bool> answers;
    Module().DeleteAccount([&](bool pDone) { answers.push_back(pDone); });
    // Checked before any step: the sync object is switched off with the call and not with the
    // answer, so no upload can start while the deletion is under way.
    EXPECT_FALSE(MMODataSyncManager::Instance()->Owner().ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return !answers.empty() && Idle(); }));
    // Comparing the whole list catches a second answer as well as a wrong one.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(Account());
    // Losing focus is what uploads the save in the first test. Here the same event must leave the
    // service without an account.
    ApplicationFocus::Change(false);
    ASSERT_TRUE(StepUntil([&] { return Idle(); }));
    EXPECT_FALSE(Account()) << "no upload brings the account back";
    ApplicationFocus::Change(true);
}

}  // namespace
}  // namespace lg::test
