// The task part through its real screens: every task type of the three
// chains reaching its redeem, the announcements and the final rows, the
// rows' progress and badges, and a redeem that acts on the record as the
// player record holds it now (a spent balance, a second tap, a stale row,
// a cloud reload in between).

#include <gtest/gtest.h>

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "MMO/Data/MMOTableTask.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/UI/Parts/MMOTaskCell.h"
#include "MMO/UI/Parts/MMOTaskList.h"
#include "MMO/UI/Parts/MMODailyTask.h"
#include "MMO/UI/Screens/MMOTaskNotices.h"
#include "MMO/UI/Screens/MMOUIDailyClaim.h"
#include "MMO/UI/Screens/MMOUITop.h"
#include "MMO/UI/ResBar/ResBar.h"
#include "MMO/UI/ResBar/ResShower.h"
#include "MMO/UI/Screens/MMOUIMain.h"
#include "MMO/UI/Screens/MMOUITip.h"
#include "MMOPartsFixture.h"

namespace lg::test {
namespace {

class MMOTaskScreensTest : public MMOPartsTest {
protected:
    void SetUp() override {
        MMOPartsTest::SetUp();
        MakeRegisteredUser();
        Start();
        Enter(0);
    }
    static MMOUserData& Data() { return MMOUserData::Instance(); }
    /// The open record of the chain that shows task `pTaskID`.
    static const MMOTaskRecord* Open(int pTaskID) {
        for (const MMOTaskRecord& r : Data().TaskRecordList())
            if (r.TaskID == pTaskID) return &r;
        return nullptr;
    }
    static void SetValue(int pTaskID, int pValue) {
        const MMOTaskRecord* r = Open(pTaskID);
        ASSERT_TRUE(r) << pTaskID;
        Data().SetTaskValue(r->RecordKey(), pValue);
    }
    /// Shows the list again as a new opening of the main screen would (the balance and level copied).
    void Reopen() {
        Module().Enter(0);
        StepSeconds(0.5f);
    }
    /// Taps the redeem button of the row of `pTaskID`.
    bool Redeem(int pTaskID) {
        const int row = TaskRow(pTaskID);
        EXPECT_GE(row, 0) << "no row of task " << pTaskID;
        if (row < 0) return false;
        const bool tapped = TapIn(TaskCell(row), "Normal/Button_Redeem");
        StepSeconds(0.4f);
        return tapped;
    }
    /// Watches `pAds` paid ads from the row of `pTaskID`, as the game reports each.
    void WatchAds(int pTaskID, int pAds) {
        for (int i = 0; i < pAds; ++i) {
            const int row = TaskRow(pTaskID);
            ASSERT_GE(row, 0) << pTaskID;
            ASSERT_TRUE(TapIn(TaskCell(row), "Normal/Button_Watch"));
            ASSERT_TRUE(agent.AnswerAd(true));
            Module().WatchRVSuccessfully();
            Step();
        }
    }
    /// Closes the announcement or notice a redeem opened.
    void Dismiss() {
        if (IsOpen<MMOUINewTask>()) Tap("MMOUINewTask/Frame/Button_OK");
        if (IsOpen<MMOUIRedeemDone>()) Tap("MMOUIRedeemDone/Frame/Button_Close");
        StepSeconds(0.4f);
    }
    std::string Announced() {
        return IsOpen<MMOUINewTask>() ? TextAt("MMOUINewTask/Frame/Text_Content") : std::string();
    }
    /// Waits for the rank the service answers for the row of `pTaskID`.
    void AwaitRank(int pTaskID) {
        ASSERT_TRUE(StepUntil([&] {
            const MMOTaskRecord* r = Open(pTaskID);
            return r && Data().GetTaskValue(r->RecordKey()) < 9999;
        }));
    }
};

TEST_F(MMOTaskScreensTest, EveryTaskTypeReachesItsClaimAlongTheThreeChains) {
    // The rows are the chains' open tasks; the daily reward and the invitation have their own blocks.
    ASSERT_EQ(Tasks().TaskRecords().size(), 3u);
    EXPECT_EQ(TaskRow(202), 0);

    // Chain 202: collect diamonds, reach a level, pass levels today, done.
    ASSERT_TRUE(Redeem(202));
    EXPECT_TRUE(IsOpen<MMOUITip>());
    EXPECT_EQ(Screen<MMOUITip>()->Tip(), "Not finished yet. Keep going!");
    ASSERT_TRUE(Open(202));
    agent.diamond = 6000;
    Reopen();
    EXPECT_TRUE(IsShownIn(TaskCell(TaskRow(202)), "Normal/Button_Redeem/Ready"));
    ASSERT_TRUE(Redeem(202));
    EXPECT_EQ(agent.diamond, 1000);  // the target is spent
    ASSERT_TRUE(Open(221));
    EXPECT_EQ(Announced(), "Next: keep passing levels until you reach level 15!");
    Dismiss();
    agent.level = 15;
    Reopen();
    ASSERT_TRUE(Redeem(221));
    EXPECT_FALSE(IsOpen<MMOUINewTask>());  // the next task is in the same group
    ASSERT_TRUE(Open(222));
    SetValue(222, 3);
    Reopen();
    ASSERT_TRUE(Redeem(222));
    EXPECT_TRUE(IsOpen<MMOUIRedeemDone>());  // the chain reached its final row
    Dismiss();
    ASSERT_TRUE(Open(223));
    EXPECT_TRUE(IsShownIn(TaskCell(TaskRow(223)), "Final"));
    EXPECT_FALSE(IsShownIn(TaskCell(TaskRow(223)), "Normal"));
    EXPECT_EQ(TaskCell(TaskRow(223))->Owner().FindChild("Final/Text_Final")->GetComponent<Text>()->GetText(),
              "All done! Contact us with your Roblox user name to receive your 50.00 Robux.");

    // Chain 101: a level, videos, diamonds, videos today, the service's rank, done.
    agent.level = 20;
    Reopen();
    ASSERT_TRUE(Redeem(101));
    ASSERT_TRUE(Open(102));
    Dismiss();
    EXPECT_FALSE(IsShownIn(TaskCell(TaskRow(102)), "Normal/Button_Redeem"));  // an ad task offers its ad
    WatchAds(102, 10);
    EXPECT_EQ(agent.Count("ShowRV RV_Roblox_GetTask"), 10);
    ASSERT_TRUE(Redeem(102));
    Dismiss();
    agent.diamond = 12500;
    Reopen();
    ASSERT_TRUE(Redeem(103));
    EXPECT_EQ(agent.diamond, 500);
    Dismiss();
    WatchAds(104, 3);
    ASSERT_TRUE(Redeem(104));
    Dismiss();
    ASSERT_TRUE(Open(105));
    Reopen();
    AwaitRank(105);  // the only player is first
    Reopen();
    AwaitRank(105);
    ASSERT_TRUE(Redeem(105));
    EXPECT_TRUE(IsOpen<MMOUIRedeemDone>());
    Dismiss();
    ASSERT_TRUE(Open(106));

    // Chain 201: a level, a score raised by videos, diamonds, levels today, the rank, done.
    agent.level = 40;
    Reopen();
    ASSERT_TRUE(Redeem(201));
    ASSERT_TRUE(Open(211));
    const int start = Data().GetTaskValue(Open(211)->RecordKey());
    EXPECT_GE(start, 850);
    EXPECT_LT(start, 900);
    // The announcement tells the points still missing, in its own text.
    EXPECT_EQ(Announced(), "Next: watch videos to earn the " + std::to_string(1000 - start) + " points you still need!");
    Dismiss();
    WatchAds(211, 3);
    ASSERT_TRUE(Redeem(211));
    Dismiss();
    agent.diamond = 20000;
    Reopen();
    ASSERT_TRUE(Redeem(212));
    EXPECT_EQ(agent.diamond, 0);
    Dismiss();
    SetValue(213, 5);
    Reopen();
    ASSERT_TRUE(Redeem(213));
    Dismiss();
    Reopen();
    AwaitRank(214);
    Reopen();
    ASSERT_TRUE(Redeem(214));
    Dismiss();
    ASSERT_TRUE(Open(215));

    // Every chain ends on its final row; each redeem wrote one finish entry.
    EXPECT_EQ(Tasks().TaskRecords().size(), 3u);
    for (int id : {202, 221, 222, 101, 102, 103, 104, 105, 201, 211, 212, 213, 214})
        EXPECT_TRUE(Data().HasFinishedTaskOfID(id)) << id;
}

TEST_F(MMOTaskScreensTest, ACollectRedeemReadsTheBalanceAgainAndRefusesBelowTheTarget) {
    agent.diamond = 6000;
    Reopen();
    ASSERT_TRUE(Open(202)->IsFinished());
    agent.diamond = 4000;  // spent elsewhere since the list was shown
    ASSERT_TRUE(Redeem(202));
    EXPECT_EQ(agent.diamond, 4000);
    ASSERT_TRUE(Open(202));
    EXPECT_FALSE(Open(202)->IsFinished());
    EXPECT_EQ(Screen<MMOUITip>()->Tip(), "Not finished yet. Keep going!");
    EXPECT_FALSE(IsShownIn(TaskCell(TaskRow(202)), "Normal/Button_Redeem/Ready"));
}

TEST_F(MMOTaskScreensTest, ASecondTapOrAStaleRowRedeemsNothing) {
    agent.diamond = 12000;
    Reopen();
    MMOTaskCell* cell = TaskCell(TaskRow(202));
    const int row = cell->Index();
    // Two taps before the list is rebuilt: the second finds the record moved on.
    cell->OnClickRedeem();
    cell->OnClickRedeem();
    EXPECT_EQ(agent.diamond, 7000);
    ASSERT_TRUE(Open(221));
    // A row index from a cell of a longer list, and one below zero.
    Tasks().Redeem(17);
    Tasks().Redeem(-1);
    Tasks().Redeem(row);  // the row now shows 221, not finished
    EXPECT_EQ(agent.diamond, 7000);
    EXPECT_TRUE(Open(221));
    EXPECT_EQ(Data().TaskFinishList().size(), 1u);
}

TEST_F(MMOTaskScreensTest, ACloudReloadBetweenShowingAndRedeemingActsOnTheReloadedRecord) {
    agent.diamond = 6000;
    Reopen();
    ASSERT_TRUE(Open(202)->IsFinished());
    // Another device redeemed 202 and its save came back from the cloud
    // while this row was on screen: the record holds 221 now.
    const std::string recordID = Open(202)->RecordID;
    Data().ModifyTaskRecord(*Open(202), 221);
    Data().FinishTaskRecord(MMOTaskRecord{recordID, 202, MMOTaskType::GetDiamond, 5000, 5000});
    MMOUserData::Load();  // the reload replaces the lists inside the record
    ASSERT_TRUE(Open(221));
    MMOTaskCell* stale = TaskCell(0);
    ASSERT_EQ(stale->TaskRecord().TaskID, 202);
    stale->OnClickRedeem();
    StepSeconds(0.4f);
    EXPECT_EQ(agent.diamond, 6000);  // nothing spent, nothing claimed twice
    EXPECT_FALSE(IsOpen<MMOUINewTask>());
    EXPECT_EQ(TaskCell(TaskRow(221))->TaskRecord().TaskID, 221);  // the list shows the reloaded record
}

TEST_F(MMOTaskScreensTest, RowsShowTheirProgressBadgesAndCovers) {
    struct Case {
        int task;
        MMOTaskType type;
        int target;
        int value;
        const char* text;
        float fill;
    };
    const Case cases[] = {
        {202, MMOTaskType::GetDiamond, 5000, 1200, "1200/5000", 0.24f},
        {105, MMOTaskType::ServerRank, 500, 500, "Rank 500", 0.75f},
        {105, MMOTaskType::ServerRank, 500, 2500, "Rank 2500", 0.0f},
        {211, MMOTaskType::RiseRank, 1000, 853, "85%", 0.853f},
        {211, MMOTaskType::RiseRank, 1000, 1500, "100%", 1.0f},
    };
    MMOTaskCell* cell = TaskCell(0);
    int n = 0;
    for (const Case& c : cases) {
        // A record of the player's with this value, shown in the first row.
        const MMOTaskRecord record{"R" + std::to_string(++n), c.task, c.type, 24000, c.target};
        cell->ConfigTask(record);
        Data().AddTaskValue(record);
        Data().SetTaskValue(record.RecordKey(), c.value);
        cell->RefreshProgress();
        EXPECT_EQ(cell->Owner().FindChild("Normal/Text_Progress")->GetComponent<Text>()->GetText(), c.text) << c.text;
        EXPECT_NEAR(cell->Owner().FindChild("Normal/Bar/Fill")->GetComponent<Image>()->FillAmount(), c.fill, 1e-3) << c.text;
    }
    for (auto [reward, badge] : {std::pair{5000, "Badge_5000"}, {24000, "Badge_24000"}, {48000, "Badge_48000"},
                                 {12000, "Badge_Other"}}) {
        cell->ConfigTask({"R9", 202, MMOTaskType::GetDiamond, reward, 5000});
        for (const char* b : {"Badge_5000", "Badge_24000", "Badge_48000", "Badge_Other"})
            EXPECT_EQ(IsShownIn(cell, std::string("Reward/") + b), std::string(b) == badge) << reward << " " << b;
    }
    EXPECT_EQ(MMOTaskCell::RewardText(5000), "50.00");
    EXPECT_EQ(MMOTaskCell::RewardText(24000), "240.00");
    EXPECT_EQ(MMOTaskCell::RewardText(5), "0.05");

    // A daily level task done for today is covered and offers neither button.
    SetValue(202, 0);
    Data().FinishTaskRecord({"R8", 222, MMOTaskType::DailyLevel, 5000, 3});
    cell->ConfigTask({"R7", 222, MMOTaskType::DailyLevel, 5000, 3});
    EXPECT_TRUE(IsShownIn(cell, "Normal/Back"));
    EXPECT_FALSE(IsShownIn(cell, "Normal/Button_Redeem"));
    EXPECT_FALSE(IsShownIn(cell, "Normal/Button_Watch"));
}

class MMODailyClaimTest : public MMOTaskScreensTest {
protected:
    std::string Daily(const std::string& path) { return std::string(kTasks) + "Daily/" + path; }
    void OpenClaim() {
        ASSERT_TRUE(Tap(Daily("Button_Open")));
        StepSeconds(0.4f);
        ASSERT_TRUE(IsOpen<MMOUIDailyClaim>());
    }
    int DailyRecords() {
        int n = 0;
        for (const MMOTaskRecord& r : Data().TaskRecordList()) n += r.TaskType == MMOTaskType::DailyReward;
        return n;
    }
};

TEST_F(MMODailyClaimTest, AClaimTakesItsOpenRecordOnceFliesTheDiamondsAndClosesItself) {
    EXPECT_TRUE(IsShown(Daily("Button_Open")));
    EXPECT_FALSE(IsShown(Daily("Claimed")));
    agent.diamond = 40;
    OpenClaim();
    EXPECT_EQ(TextAt("MMOUIDailyClaim/Frame/Text_Amount"), "+300");
    ASSERT_TRUE(Tap("MMOUIDailyClaim/Frame/Button_Claim"));
    Screen<MMOUIDailyClaim>()->OnClickClaim();  // a second claim of the same opening
    EXPECT_EQ(agent.diamond, 340);
    EXPECT_EQ(DailyRecords(), 0);
    EXPECT_TRUE(Data().HasFinishedTaskOfTypeToday(MMOTaskType::DailyReward));
    EXPECT_FALSE(IsShown("MMOUIDailyClaim/Frame/Button_Claim"));
    EXPECT_FALSE(IsShown(Daily("Button_Open")));
    EXPECT_TRUE(IsShown(Daily("Claimed")));
    StepSeconds(1.0f);
    EXPECT_TRUE(IsOpen<MMOUIDailyClaim>());
    StepSeconds(1.0f);  // 1.5 s, then its exit
    EXPECT_FALSE(IsOpen<MMOUIDailyClaim>());
    StepSeconds(1.0f);
    EXPECT_EQ(Screen<MMOUITop>()->DiamondBar()->Shower()->Count(), 340);  // flown into the top bar
    // Opening the block again: nothing to claim today.
    Screen<MMOUIMain>()->OpenDaily();
    Step();
    EXPECT_FALSE(IsOpen<MMOUIDailyClaim>());
}

TEST_F(MMODailyClaimTest, ADayAfterAClaimBringsTheNextDailyRewardWithoutARestart) {
    SetNow(2025, 2, 14, 23, 59);
    OpenClaim();
    ASSERT_TRUE(Tap("MMOUIDailyClaim/Frame/Button_Claim"));
    StepSeconds(2.0f);
    EXPECT_EQ(agent.diamond, 300);
    SetNow(2025, 2, 15, 0, 1);
    Reopen();
    EXPECT_EQ(DailyRecords(), 1);
    EXPECT_TRUE(IsShown(Daily("Button_Open")));
    OpenClaim();
    ASSERT_TRUE(Tap("MMOUIDailyClaim/Frame/Button_Claim"));
    EXPECT_EQ(agent.diamond, 600);
    EXPECT_EQ(Data().TaskFinishList().size(), 2u);
    Reopen();
    EXPECT_TRUE(IsShown(Daily("Claimed")));
}

TEST_F(MMODailyClaimTest, APopUpOpenedBeforeMidnightClaimsItsRecordOnceAfterIt) {
    SetNow(2025, 2, 14, 23, 59);
    OpenClaim();
    SetNow(2025, 2, 15, 0, 1);
    ASSERT_TRUE(Tap("MMOUIDailyClaim/Frame/Button_Claim"));
    EXPECT_EQ(agent.diamond, 300);
    StepSeconds(2.0f);
    Reopen();
    // Claimed today (the 15th): no second reward until tomorrow.
    EXPECT_EQ(DailyRecords(), 0);
    EXPECT_TRUE(IsShown(Daily("Claimed")));
}

TEST_F(MMODailyClaimTest, ACloudReloadThatBroughtTheClaimLeavesNothingToClaim) {
    OpenClaim();
    // Another device claimed today's reward; its save came back from the cloud.
    const MMOTaskRecord daily = *MMOUIDailyClaim::OpenDailyRecord();
    Data().FinishTaskRecord(daily);
    Data().RemoveTaskRecord(daily);
    MMOUserData::Load();
    ASSERT_TRUE(Tap("MMOUIDailyClaim/Frame/Button_Claim"));
    StepSeconds(0.5f);
    EXPECT_EQ(agent.diamond, 0);
    EXPECT_FALSE(IsOpen<MMOUIDailyClaim>());
    EXPECT_EQ(Data().TaskFinishList().size(), 1u);
}

}  // namespace
}  // namespace lg::test
