// The module's player record: where it is kept, its data version, reloads,
// its frozen JSON form and a damaged record.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Platform/BuildInfo.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/SavePackage.h"
#include "MMO/Data/MMOUserData.h"
#include "support/TempDataDir.h"

namespace lg::test {
namespace {

using Json = nlohmann::json;

// Plays several starts of the game inside one process and checks the player record after each.
// Restart() reopens the storage, loads the record and hands out the single instance, while
// Stored() reads the saved JSON back so that the object can be compared with what was written.
// Some tests put JSON straight into the save package to stand for a cloud copy or a damaged
// record. The expected versions count saves: a load saves once, and a setter that changes
// something saves once more.
class MMOUserDataTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        // The build id becomes part of a preference key, so it is pinned to keep that key
        // predictable.
        BuildInfo::OverrideId("build-1");
    }
    void TearDown() override {
        BuildInfo::OverrideId({});
        TempDataDirTest::TearDown();
    }
    /// A new start of the game.
    MMOUserData& Restart() {
        // Reopening comes first, so that Load() reads what was stored and not what the last run
        // still held.
        Reopen();
        MMOUserData::Load();
        return MMOUserData::Instance();
    }
    // Call it only once a record is stored, for example after Restart(), since the result is
    // dereferenced.
    static Json Stored() { return *SavePackage::Default().LoadJson("MMOUserData"); }
};

TEST_F(MMOUserDataTest, FirstRunStoresTheRecordUnderItsNameAndTheFlagsInPreferences) {
    MMOUserData& data = Restart();
    EXPECT_EQ(data.DataVersion(), 1);
    EXPECT_TRUE(SavePackage::Default().Has("MMOUserData"));
    EXPECT_EQ(Preferences::Default().GetInt("FirstRun_MMOUserData"), 1);
    EXPECT_EQ(Preferences::Default().GetInt("BuildDefault_MMOUserDatabuild-1"), 1);
    // The flags are the preferences' alone: the save package holds the record only.
    EXPECT_FALSE(SavePackage::Default().Has("FirstRun_MMOUserData"));
    EXPECT_EQ(Stored().at("mDataVersion"), 1);
    EXPECT_EQ(data.Sex(), 1);
    EXPECT_FALSE(data.HasRegistered());
}

TEST_F(MMOUserDataTest, EachStartAddsExactlyOneAndEachChangeOneMore) {
    Restart();
    EXPECT_EQ(Restart().DataVersion(), 2);
    MMOUserData& data = Restart();
    EXPECT_EQ(data.DataVersion(), 3);
    data.SetUsername("builder_kid");
    data.FinishGuide();
    // 3 from the third start, plus one save for the name and one for the guide.
    EXPECT_EQ(data.DataVersion(), 5);
    EXPECT_EQ(Stored().at("mDataVersion"), 5);
    // A new build runs its defaults once and still saves once.
    BuildInfo::OverrideId("build-2");
    EXPECT_EQ(Restart().DataVersion(), 6);
    EXPECT_EQ(Preferences::Default().GetInt("BuildDefault_MMOUserDatabuild-2"), 1);
}

TEST_F(MMOUserDataTest, AMissingRecordWithTheFirstRunFlagSetKeepsItsConstructorValues) {
    Restart().SetSex(0);
    // Only the record goes; the first-run flag lives in the preferences and stays set, so the next
    // start is not a first run.
    SavePackage::Default().Delete("MMOUserData");
    MMOUserData& data = Restart();
    EXPECT_EQ(data.Sex(), 1);
    // The version was 2 before the delete (one start, one SetSex), so 1 shows that counting began
    // again from 0.
    EXPECT_EQ(data.DataVersion(), 1);
}

TEST_F(MMOUserDataTest, ReloadRefillsTheOneObject) {
    MMOUserData& before = Restart();
    before.SetUsername("first");
    Json stored = Stored();
    stored["mUsername"] = "from the cloud";
    stored["mDataVersion"] = 41;
    // This bypasses the object, which still holds "first" until the Load() below.
    SavePackage::Default().SaveJson("MMOUserData", stored);
    MMOUserData::Load();
    MMOUserData& after = MMOUserData::Instance();
    // References handed out before a reload must stay usable, so Load() fills the same object and
    // does not replace it.
    EXPECT_EQ(&before, &after);
    EXPECT_EQ(before.Username(), "from the cloud");
    EXPECT_EQ(after.DataVersion(), 42) << "the version read back, plus the reload's own save";
}

TEST_F(MMOUserDataTest, EveryFieldSurvivesTheJsonRoundTrip) {
    // The frozen form, spelled out: a change to it breaks stored and cloud copies.
    const Json frozen = Json::parse(R"({
        "mDataVersion": 9000000000,
        "mHasFirstLoaded": true, "mIsMovieFinished": true, "mHasFirstSubmitted": true,
        "mIsGuideFinished": true, "mHasBeenInvited": true,
        "mUsername": "Ünïcode_名前", "mSex": 0, "mLastBubbleLevel": 12, "mRecordCount": 7,
        "mTaskRecordList": [
            {"RecordID": "Task1", "TaskID": -1, "TaskType": -1, "RewardNum": 300, "TargetNum": 0},
            {"RecordID": "Task7", "TaskID": 212, "TaskType": 6, "RewardNum": 48000, "TargetNum": 1000}],
        "mTaskValueDic": {"Task1_-1_2025_45": 0, "Task7_212": 870},
        "mTaskFinishList": ["-1_DailyReward_44_2025", "202_GetDiamond_5"],
        "mSkinPieceCountDic": {"2": 12, "7": 30},
        "mSkinAdCountDic": {"2": 3},
        "mSkinRedeemList": [7, 3]
    })");
    // A direct conversion involves no load and no save, so the version stays as written;
    // 9000000000 also needs more than 32 bits.
    const MMOUserData data = frozen.get<MMOUserData>();
    EXPECT_EQ(data.DataVersion(), 9000000000);
    EXPECT_TRUE(data.HasFirstLoaded() && data.IsMovieFinished() && data.HasFirstSubmitted() &&
                data.IsGuideFinished() && data.HasBeenInvited());
    EXPECT_EQ(data.Username(), "Ünïcode_名前");
    EXPECT_EQ(data.Sex(), 0);
    EXPECT_EQ(data.LastBubbleLevel(), 12);
    EXPECT_EQ(data.RecordCount(), 7);
    ASSERT_EQ(data.SkinPieceCountDic().size(), 2u);
    // JSON keys are text, so "7" has to come back as the number 7.
    EXPECT_EQ(data.SkinPieceCountDic().at(7), 30);
    EXPECT_EQ(data.SkinRedeemList(), (std::vector<int>{7, 3}));
    // Comparing the whole object also covers the task records, values and finish list, which are
    // not read above, and fails on a missing or extra key.
    EXPECT_EQ(Json(data), frozen);
}

TEST_F(MMOUserDataTest, OlderRecordsKeepDefaultsAndUnknownTaskTypesReadAsUnknown) {
    const MMOUserData old = Json::parse(R"({"mUsername": "x",
        "mTaskRecordList": [{"RecordID": "Task1", "TaskID": 5, "TaskType": 99}]})")
                                .get<MMOUserData>();
    EXPECT_EQ(old.Sex(), 1);
    EXPECT_EQ(old.DataVersion(), 0);
    EXPECT_TRUE(old.SkinRedeemList().empty());
    // The type is read through the JSON form: 99 comes out as 0, so the original number is gone
    // once such a record is saved.
    const Json record = Json(old).at("mTaskRecordList").at(0);
    EXPECT_EQ(record.at("TaskType"), 0) << "Unknown";
    EXPECT_EQ(record.at("RewardNum"), 0);
}

TEST_F(MMOUserDataTest, ADamagedRecordIsKeptAsideAndTheModuleStartsFromDefaults) {
    Restart().SetUsername("keep me");
    const auto before = Files();
    struct Case {
        const char* what;
        Json value;
    };
    for (const Case& c : {Case{"text for a number", Json{{"mSex", "male"}}},
                          Case{"fraction", Json{{"mRecordCount", 1.5}}},
                          Case{"number key", Json{{"mSkinPieceCountDic", {{"two", 1}}}}},
                          Case{"not an object", Json::array({1, 2})}}) {
        SCOPED_TRACE(c.what);
        SavePackage::Default().SaveJson("MMOUserData", c.value);
        // Counted after SaveJson, so that only files added by the restart make up the difference.
        const size_t filesBefore = Files().size();
        LogCapture log;
        MMOUserData& data = Restart();
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(data.Username(), "");
        // The defaults start at 0 and the load still saves once.
        EXPECT_EQ(data.DataVersion(), 1);
        EXPECT_EQ(Files().size(), filesBefore + 1) << "a copy of the save file kept beside it";
    }
    EXPECT_GT(Files().size(), before.size());
}

TEST_F(MMOUserDataTest, FlagsOnlyTurnOnAndSkinCountsGrow) {
    MMOUserData& data = Restart();
    data.FinishLoading();
    data.FinishMovie();
    data.FinishFirstSubmit();
    data.SetHasBeenInvited(true);
    data.SetLastBubbleLevel(6);
    data.SetUsername("");
    EXPECT_FALSE(data.HasRegistered());
    data.SetUsername(" ");
    EXPECT_TRUE(data.HasRegistered()) << "any text that is not empty";
    // Reading a skin that has no entry creates one, so this call must come before the count below.
    EXPECT_EQ(data.GetSkinPieceCount(4), 0);
    EXPECT_EQ(data.SkinPieceCountDic().count(4), 1u) << "entered with 0";
    data.AddSkinPieceCount(4, 10);
    data.AddSkinPieceCount(4, 2);
    data.AddSkinAdCount(4);
    // Taken after the other changes, so the difference comes from the two redeems alone.
    const int64_t version = data.DataVersion();
    data.RedeemSkin(4);
    data.RedeemSkin(4);
    EXPECT_EQ(data.DataVersion(), version + 1) << "the second redeem saves nothing";
    MMOUserData& back = Restart();
    EXPECT_TRUE(back.HasFirstLoaded() && back.IsMovieFinished() && back.HasFirstSubmitted() && back.HasBeenInvited());
    EXPECT_FALSE(back.IsGuideFinished());
    EXPECT_EQ(back.LastBubbleLevel(), 6);
    EXPECT_EQ(back.GetSkinPieceCount(4), 12);
    EXPECT_EQ(back.SkinAdCountDic().at(4), 1);
    EXPECT_EQ(back.SkinRedeemList(), std::vector<int>{4});
    EXPECT_TRUE(back.IsSkinRedeemed(4));
}

}  // namespace
}  // namespace lg::test
