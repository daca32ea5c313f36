// The task rules of the player record: the fixed tasks in order, start
// values, the daily refresh across date rollovers, claims, finish entries
// matched by whole fields, and moving a record along its chain.

#include <gtest/gtest.h>

#include "MMO/Data/MMOFinishEntry.h"
#include "MMOTaskSupport.h"

namespace lg::test {
namespace {

// Keeps list order, because several tests check the order in which tasks are made and not just
// which ones exist. Reading the list can itself add the day's reward after a date change.
std::vector<int> OpenIDs() {
    std::vector<int> ids;
    for (const MMOTaskRecord& r : MMOUserData::Instance().TaskRecordList()) ids.push_back(r.TaskID);
    return ids;
}

/// The daily claim: finish, then remove.
void Claim(const MMOTaskRecord& r) {
    // Callers pass the copy that Record returns, so r stays valid while the removal changes the
    // list. Finishing writes the dated entry that later checks look for; removing takes the record
    // off the open list.
    MMOUserData::Instance().FinishTaskRecord(r);
    MMOUserData::Instance().RemoveTaskRecord(r);
}

// The balance and level are set before CheckTask because start values are taken when a record is
// made.
TEST_F(MMOTaskTest, FirstStartMakesTheFixedTasksInOrderWithTheirStartValues) {
    mDiamond = 120;
    mLevel = 4;
    Data().CheckTask();
    EXPECT_EQ(OpenIDs(), (std::vector<int>{-1, -2, 202, 101, 201}));
    EXPECT_EQ(Data().RecordCount(), 5);
    const std::vector<MMOTaskRecord>& list = Data().TaskRecordList();
    for (size_t i = 0; i < list.size(); ++i) {
        // Record ids count from Task1 in list order, so -1 holds Task1, 202 holds Task3 and 201
        // holds Task5.
        EXPECT_EQ(list[i].RecordID, "Task" + std::to_string(i + 1));
        EXPECT_TRUE(Data().TaskValueDic().contains(list[i].RecordKey())) << list[i].TaskID;
    }
    EXPECT_EQ(Value(Record(202)), 120) << "GetDiamond starts at the balance";
    EXPECT_EQ(Value(Record(201)), 9999) << "ServerRank starts at no rank";
    EXPECT_EQ(Record(202).RecordKey(), "Task3_202");
    // 14 February is day 31 + 14 = 45. The key of 202 has no date part, so its value carries on
    // from day to day.
    EXPECT_EQ(Record(101).RecordKey(), "Task4_101_2025_45") << "daily keys carry the year and the day";
    EXPECT_EQ(Record(-1).RewardNum, 300);
    // Another start the same day makes nothing new.
    Data().CheckTask();
    EXPECT_EQ(Data().RecordCount(), 5);
}

// Covers both directions of comparison: a rank finishes by falling to its target of 100, a balance
// by rising to its target of 500.
TEST_F(MMOTaskTest, TargetsAndFinishing) {
    Data().CheckTask();
    MMOTaskRecord rank = Record(201);
    EXPECT_FALSE(rank.IsFinished());
    // The local copy sees the new value because IsFinished looks it up by key; the record itself
    // does not hold the progress.
    Data().SetTaskValue(rank.RecordKey(), 101);
    EXPECT_FALSE(rank.IsFinished());
    Data().SetTaskValue(rank.RecordKey(), 100);
    EXPECT_TRUE(rank.IsFinished()) << "a rank at or below the target";

    MMOTaskRecord diamonds = Record(202);
    mDiamond = 499;
    // A changed balance reaches the stored task value through RefreshTask, so it is called after
    // each change of mDiamond.
    Data().RefreshTask();
    EXPECT_FALSE(diamonds.IsFinished());
    mDiamond = 500;
    Data().RefreshTask();
    EXPECT_TRUE(diamonds.IsFinished());

    // An absent key stays absent and nothing is saved.
    const int64_t version = Data().DataVersion();
    // A write to an unknown key must not create it, and the unchanged DataVersion shows that it
    // did not count as a change either.
    Data().SetTaskValue("Task99_5", 3);
    EXPECT_EQ(Data().GetTaskValue("Task99_5"), 0);
    EXPECT_FALSE(Data().TaskValueDic().contains("Task99_5"));
    EXPECT_EQ(Data().DataVersion(), version);
}

TEST_F(MMOTaskTest, RiseRankStartsInItsRangeAndUnknownRowsMakeNothing) {
    // Repeated because the start value of 301 is drawn at random; SetUp seeds the generator, so a
    // run repeats. Task 300 starts at 30 each time, while 301 falls in 30 to 39, the upper bound
    // being excluded.
    for (int i = 0; i < 15; ++i) {
        Data().GenerateTaskRecord(300);
        Data().GenerateTaskRecord(301);
    }
    for (const MMOTaskRecord& r : Data().TaskRecordList()) {
        const int v = Data().GetTaskValue(r.RecordKey());
        if (r.TaskID == 300) {
            EXPECT_EQ(v, 30);
        }
        if (r.TaskID == 301) {
            EXPECT_GE(v, 30);
            EXPECT_LT(v, 40);
        }
    }
    const int count = Data().RecordCount();
    // Captures the log so that the missing row can be shown to report exactly one error.
    LogCapture log;
    Data().GenerateTaskRecord(4242);
    EXPECT_EQ(Data().RecordCount(), count) << "a missing row makes no record";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(MMOTaskTest, InviteTargetComesFromRemoteConfigWhenAboveZero) {
    // An empty remote means the key is not in the config at all; the host then answers 0, which
    // must give the same result as an explicit 0 or a negative number: the fallback target 7.
    struct Case {
        std::optional<int> remote;
        int target;
    };
    for (const Case& c : {Case{3, 3}, Case{0, 7}, Case{-4, 7}, Case{std::nullopt, 7}}) {
        mConfig.clear();
        if (c.remote) mConfig["InviteCount"] = *c.remote;
        Data().GenerateTaskRecord(-2);
        // New records go to the end of the list, so back() is the one just made. The -99 only
        // labels the case without a remote value in a failure message.
        EXPECT_EQ(Data().TaskRecordList().back().TargetNum, c.target) << c.remote.value_or(-99);
    }
}

TEST_F(MMOTaskTest, ModifyTaskRecordMovesARecordAlongItsChainInPlace) {
    mDiamond = 800;
    Data().CheckTask();
    // A copy, since the call below rewrites the record in the list and the old id and key are
    // still needed for the checks.
    const MMOTaskRecord before = Record(202);
    const std::string oldKey = before.RecordKey();
    mLevel = 6;
    Data().ModifyTaskRecord(before, 203);
    // The record keeps its RecordID while its TaskID goes from 202 to 203. The id therefore still
    // finds it, but its key is now a different one with its own value.
    const MMOTaskRecord* after = Data().FindTaskRecord(before.RecordID);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->TaskID, 203);
    EXPECT_EQ(after->TaskType, MMOTaskType::PassLevel);
    EXPECT_EQ(after->TargetNum, 10);
    EXPECT_EQ(after->RewardNum, 5000) << "the chain's reward stays";
    EXPECT_EQ(Data().GetTaskValue(after->RecordKey()), 6) << "the new key starts at the current level";
    EXPECT_EQ(Data().GetTaskValue(oldKey), 800) << "the old key's value stays";
    EXPECT_EQ(OpenIDs(), (std::vector<int>{-1, -2, 203, 101, 201}));

    // A record that is gone, or a row that does not exist, changes nothing.
    const int64_t version = Data().DataVersion();
    // No open record has the id Task77, so the valid target row 203 alone is not enough to change
    // anything.
    Data().ModifyTaskRecord(MMOTaskRecord{"Task77", 202}, 203);
    Data().ModifyTaskRecord(*after, 4242);
    EXPECT_EQ(Data().DataVersion(), version);
    EXPECT_EQ(Data().FindTaskRecord(before.RecordID)->TaskID, 203);
}

TEST_F(MMOTaskTest, ClaimingTwiceOnOneDayWritesOneEntryAndMakesNoNewDailyTask) {
    Data().CheckTask();
    const MMOTaskRecord daily = Record(-1);
    // Both steps must be repeatable: a second finish on the same day adds no second entry, and
    // removing a record that is already gone does nothing.
    Data().FinishTaskRecord(daily);
    Data().FinishTaskRecord(daily);
    Data().RemoveTaskRecord(daily);
    Data().RemoveTaskRecord(daily);
    // Finish entries put the day before the year, 45_2025, while record keys put the year first,
    // 2025_45. The two forms must not be mixed up when either is built or read.
    EXPECT_EQ(Data().TaskFinishList(), std::vector<std::string>{"-1_DailyReward_45_2025"});
    EXPECT_TRUE(Data().HasFinishedTaskOfTypeToday(MMOTaskType::DailyReward));
    Data().CheckTask();
    EXPECT_EQ(Count(MMOTaskType::DailyReward), 0);
    // The invitation, once redeemed, never comes back.
    Claim(Record(-2));
    // Six days later the daily reward may be made again, but the finished invitation is blocked
    // whatever the date.
    SetNow(2025, 2, 20, 9, 0);
    Data().CheckTask();
    EXPECT_EQ(Count(MMOTaskType::InviteUsers), 0);
    EXPECT_EQ(Count(MMOTaskType::DailyReward), 1);
}

TEST_F(MMOTaskTest, DateRolloversRefreshTheDailyTasksBeforeTheNextRead) {
    struct Case {
        const char* what;
        int from[5];
        int to[5];
    };
    // The day number alone cannot tell these apart. Dec 31, 2024 is day 366 and the next day is
    // day 1, so the number falls; Mar 1 is day 61 in 2024 but day 60 in 2025. The year gap passes
    // from day 65 of 2024 to day 64 of 2025.
    const std::vector<Case> cases = {
        {"midnight", {2025, 6, 10, 23, 59}, {2025, 6, 11, 0, 1}},
        {"Feb 28 to Mar 1", {2025, 2, 28, 23, 59}, {2025, 3, 1, 0, 1}},
        {"Feb 29 to Mar 1", {2024, 2, 29, 23, 59}, {2024, 3, 1, 0, 1}},
        {"Dec 31 to Jan 1", {2024, 12, 31, 23, 59}, {2025, 1, 1, 0, 1}},
        {"a year gap", {2024, 3, 5, 12, 0}, {2025, 3, 5, 12, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reopen();
        // Deleting the save before Load keeps the open tasks and finish entries of the previous
        // case out of this one.
        SavePackage::Default().Delete("MMOUserData");
        MMOUserData::Load();
        Data().ForgetTaskCheck();
        SetNow(c.from[0], c.from[1], c.from[2], c.from[3], c.from[4]);
        Data().CheckTask();
        // Taken before the date moves and used after it: the same copy must read the old day's 2
        // first and a fresh 0 afterwards.
        const MMOTaskRecord level = Record(101);
        Data().SetTaskValue(level.RecordKey(), 2);
        Claim(Record(-1));
        ASSERT_EQ(Count(MMOTaskType::DailyReward), 0);

        SetNow(c.to[0], c.to[1], c.to[2], c.to[3], c.to[4]);
        // The game ran on: the first read of the day sees a new daily reward
        // and a fresh count for the daily level task.
        EXPECT_EQ(Count(MMOTaskType::DailyReward), 1);
        // Yesterday's claim is still in the finish list but no longer counts as today's, which is
        // what lets the new reward appear.
        EXPECT_FALSE(Data().HasFinishedTaskOfTypeToday(MMOTaskType::DailyReward));
        EXPECT_EQ(Value(level), 0);
        Data().SetTaskValue(level.RecordKey(), Value(level) + 1);
        EXPECT_EQ(Value(level), 1) << "a level passed after midnight counts";
    }
}

TEST_F(MMOTaskTest, AValueReadAfterMidnightEntersTodayWithoutGrowingTheList) {
    SetNow(2025, 6, 10, 23, 59);
    Data().CheckTask();
    Claim(Record(-1));
    const MMOTaskRecord level = Record(101);
    // Four records are open here: the five fixed tasks less the claimed reward. The size is taken
    // before midnight so that the loop below does not read the list on the new day.
    const size_t open = Data().TaskRecordList().size();
    SetNow(2025, 6, 11, 0, 0);
    // Walking the list the caller already holds: value reads must not add records.
    for (size_t i = 0; i < open; ++i) Data().GetTaskValue(level.RecordKey());
    // Must come before the next check, because reading the list is what adds the fifth record.
    EXPECT_TRUE(Data().TaskValueDic().contains(level.RecordKey()));
    EXPECT_EQ(Data().TaskRecordList().size(), open + 1) << "the next list read adds the day's reward";
}

TEST_F(MMOTaskTest, AnUnclaimedDailyRewardStaysTheOnlyOneOverDays) {
    // Without a claim there is no finish entry for any day, so it is the still open record that
    // must stop a second reward from being made.
    for (int d = 1; d <= 4; ++d) {
        SetNow(2025, 7, d, 8, 0);
        Data().CheckTask();
        EXPECT_EQ(Count(MMOTaskType::DailyReward), 1) << d;
    }
    EXPECT_EQ(Data().RecordCount(), 5);
}

TEST_F(MMOTaskTest, FinishEntriesMatchWholeFieldsWithTheYear) {
    // Day 5 of 2025 is today.
    SetNow(2025, 1, 5, 12, 0);
    struct Case {
        const char* entry;
        bool finishes101;
        bool watchToday;
    };
    // An entry reads as task id, type, day and an optional year. Each field must match as a whole:
    // a search for the text 101_ would also hit 1101_, and day 5 would hit 50 or 15.
    const std::vector<Case> cases = {
        {"1101_WatchRV_50_2025", false, false},  // task 1101 is not 101; day 50 is not day 5
        {"1101_WatchRV_5_2024", false, false},   // the same day last year is not today
        {"1101_WatchRV_15_2025", false, false},
        {"101_DailyLevel_105_2025", true, false},
        {"1101_WatchRV_5_2025", false, true},
        {"1101_WatchRV_5", false, true},   // the older form, without a year, still reads
        {"101_DailyLevel_40", true, false},
        {"101_WatchRV_5_2025_x", false, false},  // neither form: matches nothing
        {"x101_WatchRV_5_2025", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Starts from the current record as JSON and replaces one field, so the entry goes through
        // the real save and load path.
        nlohmann::json j = Data();
        j["mTaskFinishList"] = {c.entry};
        SavePackage::Default().SaveJson("MMOUserData", j);
        MMOUserData::Load();
        EXPECT_EQ(Data().HasFinishedTaskOfID(101), c.finishes101);
        EXPECT_EQ(Data().HasFinishedTaskOfTypeToday(MMOTaskType::WatchRV), c.watchToday);
        // Task 1 is the first digit of each numeric id above, so a match on a prefix would show up
        // here.
        EXPECT_FALSE(Data().HasFinishedTaskOfID(1));
        EXPECT_FALSE(Data().HasFinishedTaskOfType(MMOTaskType::Final));
        // This check has no date, so an entry from last year counts too. The two malformed entries
        // do not, although both contain 101_WatchRV.
        EXPECT_EQ(Data().HasFinishedTaskOfType(MMOTaskType::WatchRV), std::string(c.entry).find("1101_WatchRV") == 0);
    }
}

TEST_F(MMOTaskTest, FinishedChainHeadsAreNotMadeAgain) {
    nlohmann::json j = Data();
    // The entry for 202 is from day 40 of the year before; a finished chain head stays finished,
    // unlike a daily task.
    j["mTaskFinishList"] = {"202_GetDiamond_40_2024", "1201_WatchRV_3_2025"};
    SavePackage::Default().SaveJson("MMOUserData", j);
    MMOUserData::Load();
    Data().CheckTask();
    EXPECT_EQ(OpenIDs(), (std::vector<int>{-1, -2, 101, 201})) << "1201 is not 201";
}

TEST_F(MMOTaskTest, RecordsHeldByIdOutliveAReload) {
    Data().CheckTask();
    const std::string id = Record(202).RecordID;
    // Load refills the same object, so a reference to the instance stays good across a reload,
    // while a record is looked up again by its id.
    const MMOUserData* object = &Data();
    MMOUserData::Load();
    EXPECT_EQ(&Data(), object);
    const MMOTaskRecord* again = Data().FindTaskRecord(id);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->TaskID, 202);
    EXPECT_EQ(Data().FindTaskRecord("Task404"), nullptr);
}

TEST_F(MMOTaskTest, SkinAdsAreLimitedByCountAndPieces) {
    struct Case {
        int ads;
        int pieces;
        bool available;
    };
    // Ten ads or thirty pieces each block the ad on their own. The case of 9 and 29 is the last
    // one that passes both limits.
    for (const Case& c : {Case{9, 29, true}, Case{10, 0, false}, Case{0, 30, false}, Case{0, 29, true}}) {
        nlohmann::json j = Data();
        // The nested braces make a JSON object, here {"2": 9} in the first case, because the inner
        // list is a pair that starts with a string. Skin ids are therefore string keys in the
        // save.
        j["mSkinAdCountDic"] = {{"2", c.ads}};
        j["mSkinPieceCountDic"] = {{"2", c.pieces}};
        SavePackage::Default().SaveJson("MMOUserData", j);
        MMOUserData::Load();
        EXPECT_EQ(Data().IsSkinAdAvailable(2), c.available) << c.ads << " ads, " << c.pieces << " pieces";
    }
    EXPECT_FALSE(Data().IsSkinAdAvailable(99)) << "a skin the table does not know";
}

}  // namespace
}  // namespace lg::test
