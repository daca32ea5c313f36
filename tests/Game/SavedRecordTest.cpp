// The player record read from a save that is damaged, out of range or at the
// integer limits: every readable field is kept, each bad one falls back (or
// is clamped) with a warning naming it, the save as it was is kept aside,
// and arithmetic on what was read stops at the limits.

#include <gtest/gtest.h>

#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Storage/SavePackage.h"
#include "Game/Level/LevelProgress.h"
#include "UserInfoFixture.h"

namespace lg::test {
namespace {

// Writes a player record into the save store, starts the game anew and checks what UserInfo then
// reports, what was logged and how many copies of the save were set aside. Most tests go through
// LoadWith, which has to run before UserInfo is read; it hands back the warnings and leaves the
// error count in mErrors. Kept copies are counted from the files on disk, so they add up over
// several loads within one test. Tests that need later messages, or store something other than an
// object, open their own log capture.
constexpr int kIntMax = std::numeric_limits<int>::max();

class SavedRecordTest : public UserInfoFixture {
protected:
    /// Stores a record with `fields` changed from a player at level 12 of 15
    /// and starts the game anew; returns the warnings of the load.
    std::vector<std::string> LoadWith(const nlohmann::json& changes) {
        nlohmann::json record = {{"curLevelType", 1},
                                 {"LevelTypeInfoDic",
                                  {{"1", {{"CurSelectLv", 12}, {"MaxPlayerLv", 15}, {"CurLevelType", 1}}},
                                   {"2", {{"CurSelectLv", 1}, {"MaxPlayerLv", 1}, {"CurLevelType", 2}}}}},
                                 {"Key", 350},
                                 {"CurSkinID", 1},
                                 {"AcquiredSkinList", {0, 1}}};
        // A merge patch goes into nested objects key by key but replaces arrays and plain values
        // whole. Changing just CurSelectLv of type 1 thus leaves its MaxPlayerLv at 15, while a
        // given AcquiredSkinList takes the place of {0, 1}.
        record.merge_patch(changes);
        SavePackage::Default().SaveJson(UserData::RecordKey(), record);
        Reopen();
        // The capture starts after the reopening, so it holds what is logged from the load on.
        LogCapture log;
        UserData::Load();
        std::vector<std::string> warnings;
        for (const auto& line : log.Lines())
            if (line.level == LogLevel::Warning) warnings.push_back(line.text);
        // Overwritten by each load: in a loop of cases it speaks of the latest one.
        mErrors = log.Count(LogLevel::Error);
        return warnings;
    }
    // Matches any part of a line, so a case can give just the field and the bad value. An empty
    // list gives false.
    static bool Names(const std::vector<std::string>& lines, const std::string& part) {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    size_t KeptCopies() const {
        size_t n = 0;
        // The comparison is a bool and adds 1 for a file whose name holds the mark.
        for (const std::string& f : Files()) n += f.find(".damaged-") != std::string::npos;
        return n;
    }
    int mErrors = 0;
};

TEST_F(SavedRecordTest, ABadFieldCostsOnlyItselfAndTheProgressIsKept) {
    std::vector<std::string> warnings = LoadWith({{"Key", "ten"}});
    EXPECT_EQ(UserInfo::Key(), 0) << "the balance falls back to its default";
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), (LevelInfo{12, 15, LevelType::Basic})) << "kept";
    EXPECT_EQ(UserInfo::CurSkinID(), 1) << "kept";
    EXPECT_TRUE(Names(warnings, "Saved UserData: Key: \"ten\" is not a whole number; it reads as 0"));
    EXPECT_EQ(mErrors, 0);
    EXPECT_EQ(KeptCopies(), 1u) << "the save as it was";
    Restart();
    EXPECT_EQ(KeptCopies(), 1u) << "the repaired record was saved: nothing more to keep";
    // Read after the restart, so the progress has also come through the repaired record being
    // saved and loaded.
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic).MaxPlayerLv, 15);
}

TEST_F(SavedRecordTest, OutOfRangeValuesAreClampedOrFallBackWithAWarningNamingTheField) {
    struct Case {
        const char* what;
        nlohmann::json changes;
        LevelInfo basic;
        int key;
        const char* warning;
    };
    // Patches type 1 alone. The parameters are json values, not ints, so that a text or a number
    // too large for an int can be put in the record.
    auto basic = [](nlohmann::json cur, nlohmann::json max) {
        return nlohmann::json{{"LevelTypeInfoDic", {{"1", {{"CurSelectLv", cur}, {"MaxPlayerLv", max}}}}}};
    };
    const Case cases[] = {
        {"current level -5", basic(-5, 15), {15, 15, LevelType::Basic}, 350, "LevelTypeInfoDic.1.CurSelectLv: -5"},
        {"current level 99999: the highest reached, not a random one", basic(99999, 15), {15, 15, LevelType::Basic},
         350, "CurSelectLv: 99999 is not from 1 to 80; it reads as 15"},
        {"highest level -5", basic(1, -5), {1, 1, LevelType::Basic}, 350, "MaxPlayerLv: -5 is below 1"},
        {"highest level 2^31", basic(12, 2147483648LL), {12, 81, LevelType::Basic}, 350,
         "MaxPlayerLv: 2147483648 is above 81"},
        {"a level as text", basic("seven", 15), {15, 15, LevelType::Basic}, 350,
         "CurSelectLv: \"seven\" is not a whole number; it reads as 15"},
        {"a negative balance", {{"Key", -5}}, {12, 15, LevelType::Basic}, 0, "Key: -5 is below 0"},
        {"a balance past an int", {{"Key", 9999999999LL}}, {12, 15, LevelType::Basic}, kIntMax, "Key: 9999999999"},
        {"an unknown level type", {{"curLevelType", 7}}, {12, 15, LevelType::Basic}, 350, "curLevelType: 7"},
        {"a record filed under a type it is not", {{"LevelTypeInfoDic", {{"1", {{"CurLevelType", 2}}}}}},
         {12, 15, LevelType::Basic}, 350, "LevelTypeInfoDic.1.CurLevelType"},
        {"a level type key that is none", {{"LevelTypeInfoDic", {{"x", 1}}}}, {12, 15, LevelType::Basic}, 350,
         "LevelTypeInfoDic.x: is not a level type"},
    };
    // Each pass stores a complete record, so no value carries over from the case before. Two
    // limits differ: a current level may be 1 to 80, while the highest may reach 81. So 2147483648
    // is clamped to 81, but a current level of 99999 takes the highest reached, 15, and not 80.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> warnings = LoadWith(c.changes);
        EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), c.basic);
        EXPECT_EQ(UserInfo::Key(), c.key);
        EXPECT_TRUE(Names(warnings, c.warning)) << (warnings.empty() ? "no warning" : warnings.front());
        EXPECT_EQ(mErrors, 0);
    }
    // The ten cases run without clearing the files, so ten copies must have gathered; two saves
    // sharing one copy name would make this fail.
    EXPECT_EQ(KeptCopies(), std::size(cases)) << "each damaged save kept aside";
}

TEST_F(SavedRecordTest, ACurrentLevelAboveTheHighestButInRangeStands) {
    // What starting a designer's level leaves behind: not damage.
    std::vector<std::string> warnings = LoadWith({{"LevelTypeInfoDic", {{"1", {{"CurSelectLv", 30}}}}}});
    // 30 is above the highest level, 15, but within 1 to 80, and that range is what decides about
    // damage.
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), (LevelInfo{30, 15, LevelType::Basic}));
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(KeptCopies(), 0u);
}

TEST_F(SavedRecordTest, SkinsTheTableDoesNotKnowAreDroppedOnceTheTableIsThere) {
    // The second 1 and the text "x" are wrong whatever the table says and go at the load; 57 could
    // be a real skin and has to wait for the table.
    LoadWith({{"CurSkinID", 57}, {"AcquiredSkinList", {0, 1, 57, 1, "x"}}});
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1, 57})) << "no table yet: nothing judged";
    UserInfo::SetSkinTableCheck([](int id) { return id >= 0 && id <= 3; });
    // Opened after the check is installed, so the warnings found below must come from the reads
    // that follow; those reads have to stay ahead of the Contains lines.
    LogCapture log;
    EXPECT_EQ(UserInfo::CurSkinID(), 0);
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(log.Contains("CurSkinID: skin 57 is not in the skin table", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("AcquiredSkinList: skin 57 is not in the skin table", LogLevel::Warning));
    Restart();
    // Looks at the loaded field itself, not through UserInfo, to show that the shortened list
    // reached the save.
    EXPECT_EQ(UserData::Instance().AcquiredSkinList, (std::vector<int>{0, 1})) << "saved";
}

TEST_F(SavedRecordTest, ARecordThatIsNoObjectStartsANewPlayer) {
    // Stored directly because LoadWith can only patch an object. This is valid JSON of the wrong
    // kind, and it counts as an error where a bad field is a warning.
    SavePackage::Default().SaveJson(UserData::RecordKey(), "a text");
    Reopen();
    LogCapture log;
    UserData::Load();
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), (LevelInfo{1, 1, LevelType::Basic}));
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(KeptCopies(), 1u);
}

TEST_F(SavedRecordTest, SumsAtTheIntegerLimitsStopThere) {
    LoadWith({{"Key", kIntMax}});
    UserInfo::AddKey(500);
    EXPECT_EQ(UserInfo::Key(), kIntMax) << "not wrapped to a large negative";
    // From 0, adding the smallest int lands exactly on the limit; the -1 after it is the step that
    // would overflow.
    UserInfo::SetKey(0);
    UserInfo::AddKey(std::numeric_limits<int>::min());
    UserInfo::AddKey(-1);
    EXPECT_EQ(UserInfo::Key(), std::numeric_limits<int>::min());
    SavePackage::Default().Save("UserInfo_MMOLevel", kIntMax);
    EXPECT_EQ(UserInfo::MMOLevel(), kIntMax);
    SavePackage::Default().Save("UserInfo_MMOLevel", -3);
    EXPECT_EQ(UserInfo::MMOLevel(), 1) << "a count of wins below 1 is no count";
    // One level further would be kIntMax + 1, which an int cannot hold, so the return to level 1
    // has to be decided without that sum.
    const LevelInfo atLimit{kIntMax, kIntMax, LevelType::Basic};
    EXPECT_EQ(LevelProgress::AfterWin(atLimit).CurSelectLv, 1) << "past the last level: back to 1, no overflow";
}

}  // namespace
}  // namespace lg::test
