// The module's tables: reading rows from their data files, look-ups, and
// the check that keeps the shipped tables consistent with the game.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "MMO/Data/MMOTableCheck.h"
#include "MMO/Data/MMOTableLevelDiamond.h"
#include "MMO/Data/MMOTableSkin.h"
#include "MMO/Data/MMOTableTask.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Reads the module's tables from fixture files and from rows made in memory, then runs the
// consistency check over small tables with one rule broken at a time. The table instances are held
// once read, so Use changes the resource roots, clears the cache and unloads the tables together,
// and TearDown does the same on the way back to the test resources. The later tests skip the
// files: helpers put a header on plain rows and call Fill, and Check passes the resulting tables
// to CheckMMOTables. Its answer is a list of problem texts, empty when the tables agree.
class MMOTableTest : public ::testing::Test {
protected:
    void SetUp() override { Use("TableCases"); }
    void TearDown() override {
        UseTestResources();
        Resources::ClearCache();
        Unload();
    }
    // All three steps are needed: a cached file or a table still held would answer from the
    // fixture used before.
    static void Use(const char* fixture) {
        Resources::SetRoots({std::filesystem::path(LG_TEST_FIXTURES_DIR) / "MMO" / fixture});
        Resources::ClearCache();
        Unload();
    }
    // A further table with a held instance belongs in this list, or its rows would leak from one
    // test into the next.
    static void Unload() {
        MMOTableTask::Unload();
        MMOTableSkin::Unload();
        MMOTableLevelDiamond::Unload();
    }
};

TEST_F(MMOTableTest, RowsReadCellByCellAndBadCellsReadAsDefaults) {
    // The capture starts before the first Instance() call, which is what reads the file, so the
    // zero below shows that bad cells are passed over in silence.
    LogCapture log;
    const MMOTableTask& tasks = MMOTableTask::Instance();
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    ASSERT_EQ(tasks.Count(), 6);
    EXPECT_EQ(tasks.GetData(7)->TaskName, "first") << "a repeated id: the earlier row";
    EXPECT_EQ(tasks.GetData(8)->TaskType, MMOTaskType::Unknown);
    EXPECT_EQ(tasks.GetData(8)->TargetNum, 0) << "a text where a number belongs";
    EXPECT_EQ(tasks.GetData(9)->TaskType, MMOTaskType::Unknown) << "a number that is no type";
    EXPECT_EQ(tasks.GetData(9)->TargetNum, 0) << "a fraction is no whole number";
    const MMODataTask* shortRow = tasks.GetData(10);
    ASSERT_NE(shortRow, nullptr);
    EXPECT_EQ(shortRow->TaskType, MMOTaskType::WatchRV) << "a type given by its number";
    // Cells past the end of a short row read as the default of their field, 0 for a number and ""
    // for a text.
    EXPECT_EQ(shortRow->RewardNum, 0);
    EXPECT_EQ(shortRow->ActionValue, "");
    EXPECT_EQ(tasks.GetData(11), nullptr) << "a row that is no list has no cells";
    EXPECT_EQ(tasks.GetData(12345), nullptr);
    // Item takes a position and clamps it: -3 gives the first row, and 6 + 5 = 11 gives the last,
    // at position 5. GetData takes an id and answers null when no row has it.
    EXPECT_EQ(tasks.Item(-3)->TaskName, "first");
    EXPECT_EQ(tasks.Item(tasks.Count() + 5), tasks.Item(tasks.Count() - 1));
    EXPECT_EQ(tasks.GetAll().size(), 6u);
    EXPECT_EQ(&MMOTableTask::Instance(), &tasks) << "read once and held";
}

TEST_F(MMOTableTest, EmptyAndMissingTablesAnswerNothingAfterOneLine) {
    struct Case {
        const char* fixture;
        int lines;
    };
    // A skin table that is there but has no rows is no problem and logs nothing, while a missing
    // one costs one line. Both answer null for every look-up here, even Item(0), since there is no
    // row to clamp to.
    for (const Case& c : {Case{"TableCases", 0}, Case{"Nowhere", 1}}) {
        SCOPED_TRACE(c.fixture);
        Use(c.fixture);
        LogCapture log;
        const MMOTableSkin& skins = MMOTableSkin::Instance();
        EXPECT_EQ(skins.Count(), 0);
        EXPECT_EQ(skins.Item(0), nullptr);
        EXPECT_EQ(skins.GetData(2), nullptr);
        // An empty table still counts as read, so asking again neither looks for the file nor logs
        // a second time.
        MMOTableSkin::Instance();
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), c.lines) << "looked for once";
    }
    Use("TableCases");
    LogCapture log;
    EXPECT_EQ(MMOTableLevelDiamond::Instance().Count(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a file without rows";
}

TEST_F(MMOTableTest, AHeaderAloneImportsNoRows) {
    MMOTableLevelDiamond table;
    table.Fill({{"Level", "Diamond"}, {"1", "100"}});
    ASSERT_EQ(table.Count(), 1);
    // Fill replaces what the table held: the count goes from 1 to 0 instead of staying at 1. The
    // first row is taken as the header and never becomes data.
    table.Fill({{"Level", "Diamond"}});
    EXPECT_EQ(table.Count(), 0);
    table.Fill({{"Level", "Diamond"}, {" 3 ", "-7"}});
    EXPECT_EQ(table.GetData(3)->Diamond, -7) << "blanks around a number and a sign are fine";
}

// ---- The check, over small tables made in place

MMOGameFacts Game() { return MMOGameFacts{3, {2, 3}}; }

// The rows come by value, so the header goes into a copy and the shared constants stay as they
// are. The table is a separate object, not the held instance.
MMOTableSkin Skins(std::vector<MMODataRow> rows) {
    rows.insert(rows.begin(), MMODataRow(MMODataSkin::kColumns.begin(), MMODataSkin::kColumns.end()));
    MMOTableSkin t;
    t.Fill(rows);
    return t;
}
MMOTableTask Tasks(std::vector<MMODataRow> rows) {
    rows.insert(rows.begin(), MMODataRow(MMODataTask::kColumns.begin(), MMODataTask::kColumns.end()));
    MMOTableTask t;
    t.Fill(rows);
    return t;
}
// The header written here always matches the expected columns, so a test of a wrong header has to
// call Fill itself.
MMOTableLevelDiamond Levels(std::vector<MMODataRow> rows) {
    rows.insert(rows.begin(), MMODataRow(MMODataLevelDiamond::kColumns.begin(), MMODataLevelDiamond::kColumns.end()));
    MMOTableLevelDiamond t;
    t.Fill(rows);
    return t;
}

// Cell 4 is MaxCount and cell 5 the Ratio. MaxCount may equal TotalCount, here 30 and 30, but not
// fall below it.
const std::vector<MMODataRow> kGoodSkins = {{"2", "Minty", "30", "20", "30", "1.5", "0"}};
// The three levels pay 100 + 200 + 300 = 600 in all, which is the limit for what the GetDiamond
// tasks may ask; the 500 of task 202 fits.
const std::vector<MMODataRow> kGoodLevels = {{"1", "100"}, {"2", "200"}, {"3", "300"}};
// The cases below reach rows and cells by position, so a row put in the middle would shift what
// they break. Cell 0 is the id, 2 the type, 3 the name, 5 the reward, 6 the target, 7 and 8 the
// start range, and 9 the next task's id.
const std::vector<MMODataRow> kGoodTasks = {
    {"-1", "-1", "DailyReward", "Daily", "", "300", "0", "0", "0", "0", ""},
    {"-2", "-1", "InviteUsers", "Invite", "", "1000", "20", "0", "0", "0", ""},
    {"202", "1", "GetDiamond", "Collect 500", "", "5000", "500", "0", "0", "203", ""},
    {"203", "2", "Final", "", "Done", "5000", "1", "0", "0", "0", ""},
    {"101", "1", "PassLevel", "Reach 3", "", "24000", "3", "0", "0", "102", ""},
    {"102", "1", "RiseRank", "Score 100", "", "24000", "100", "30", "40", "103", ""},
    {"103", "2", "Final", "", "Done", "24000", "1", "0", "0", "0", ""},
    {"201", "1", "ServerRank", "Rank 50", "", "48000", "50", "0", "0", "202x", ""},
};

std::vector<std::string> Check(const std::vector<MMODataRow>& skins, const std::vector<MMODataRow>& tasks,
                               const std::vector<MMODataRow>& levels) {
    UseTestResources();  // the game's icons
    return CheckMMOTables(Skins(skins), Tasks(tasks), Levels(levels), Game());
}

// Looks for a part of a text in the whole list, so a case still passes when its change also sets
// off other problems.
bool Mentions(const std::vector<std::string>& problems, const std::string& needle) {
    for (const std::string& p : problems)
        if (p.find(needle) != std::string::npos) return true;
    return false;
}

TEST_F(MMOTableTest, TheCheckNamesEachBrokenRule) {
    std::vector<MMODataRow> tasks = kGoodTasks;
    // Chain 201 now leads to row 204, a Final row added next with the same reward of 48000,
    // because a chain must end on a Final row and keep its reward all the way.
    tasks.back() = {"201", "1", "ServerRank", "Rank 50", "", "48000", "50", "0", "0", "204", ""};
    tasks.push_back({"204", "2", "Final", "", "Done", "48000", "1", "0", "0", "0", ""});
    // Row 102 is the RiseRank task, whose text needs a {0} place for the missing points.
    tasks[5][4] = "{0} points to go";
    // The starting set must give no problem at all, or a case below could pass on a complaint that
    // was there before its change.
    ASSERT_EQ(Check(kGoodSkins, tasks, kGoodLevels), std::vector<std::string>{});

    struct Case {
        const char* what;
        // The arguments are the skin, task and level rows, in that order, and are changed in
        // place.
        std::function<void(std::vector<MMODataRow>&, std::vector<MMODataRow>&, std::vector<MMODataRow>&)> breakIt;
        const char* says;
    };
    // Some cases change two cells to keep a second rule intact: a target of 900 also gets the name
    // "Collect 900", because a name must say its target. The loop sends 203 back to 202, so the
    // chain runs 202, 203, 202 and never reaches an end.
    const std::vector<Case> cases = {
        {"a skin the game lacks", [](auto& s, auto&, auto&) { s[0][0] = "9"; }, "MMOTableSkin 9: is not a skin of the game"},
        {"pieces stop short", [](auto& s, auto&, auto&) { s[0][4] = "29"; }, "MaxCount 29 is below TotalCount 30"},
        {"never drawn", [](auto& s, auto&, auto&) { s[0][5] = "nan"; }, "Ratio"},
        {"a level without base", [](auto&, auto&, auto& l) { l.pop_back(); }, "MMOTableLevelDiamond 3: has no row"},
        {"paying less later", [](auto&, auto&, auto& l) { l[2][1] = "50"; }, "less than the level before"},
        {"targets beyond the levels' pay", [](auto&, auto& t, auto&) { t[2][6] = "900"; t[2][3] = "Collect 900"; },
         "add up to 900, more than the 600"},
        {"a loop", [](auto&, auto& t, auto&) { t[3] = {"203", "2", "PassLevel", "Reach 2", "x", "5000", "2", "0", "0", "202", ""}; },
         "comes back"},
        {"a chain without its end", [](auto&, auto& t, auto&) { t[3][2] = "WatchRV"; t[3][3] = "Watch 1"; },
         "ends on a row that is not Final"},
        {"a missing next row", [](auto&, auto& t, auto&) { t[5][9] = "150"; }, "NextTaskID 150 is not in the table"},
        {"a missing head", [](auto&, auto& t, auto&) { t[4][0] = "111"; }, "MMOTableTask 101: the chain's first row is missing"},
        {"an orphan", [](auto&, auto& t, auto&) { t.push_back({"555", "1", "WatchRV", "Watch 2", "", "10", "2", "0", "0", "0", ""}); },
         "MMOTableTask 555: belongs to no chain"},
        {"an unknown type", [](auto&, auto& t, auto&) { t[4][2] = "Passlevel"; }, "has no known TaskType"},
        {"a level past the game", [](auto&, auto& t, auto&) { t[4][6] = "9"; t[4][3] = "Reach 9"; }, "lies past the game's 3 levels"},
        {"a name that hides its target", [](auto&, auto& t, auto&) { t[4][3] = "Reach the top"; }, "does not say its target 3"},
        {"a score with no gap text", [](auto&, auto& t, auto&) { t[5][4] = "Go on"; }, "no {0}"},
        {"a start above the target", [](auto&, auto& t, auto&) { t[5][8] = "150"; }, "start range 30 to 150"},
        {"a reward that changes", [](auto&, auto& t, auto&) { t[3][5] = "9"; }, "RewardNum 9 is not its chain's 5000"},
        {"no daily row", [](auto&, auto& t, auto&) { t.erase(t.begin()); }, "MMOTableTask -1: must be the DailyReward row"},
        {"a repeated id", [](auto&, auto& t, auto&) { t.push_back(t[4]); }, "MMOTableTask 101: appears twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh copies for each case keep one break from carrying over to the next. The tasks come
        // from the completed set above, not from kGoodTasks.
        std::vector<MMODataRow> s = kGoodSkins, t = tasks, l = kGoodLevels;
        c.breakIt(s, t, l);
        const std::vector<std::string> problems = Check(s, t, l);
        EXPECT_TRUE(Mentions(problems, c.says)) << fmt::format("{}", fmt::join(problems, "\n"));
    }

    MMOTableLevelDiamond renamed;
    std::vector<MMODataRow> sheet = kGoodLevels;
    sheet.insert(sheet.begin(), {"Level", "Diamonds"});
    // Filled by hand with the header "Diamonds", which the Levels helper could not produce. The
    // check compares the column names themselves and lists both the found and the expected ones.
    renamed.Fill(sheet);
    EXPECT_TRUE(Mentions(CheckMMOTables(Skins(kGoodSkins), Tasks(tasks), renamed, Game()),
                         "columns are [Level, Diamonds], expected [Level, Diamond]"));
}

}  // namespace
}  // namespace lg::test
