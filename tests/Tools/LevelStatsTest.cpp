// The level statistics: the careless strokes a seed gives (the same ones
// every time, every shape, on screen, within the drawer's limits), the
// limits of the curriculum on a table of made-up rows, and one fixture
// level measured through the whole game, the same way twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "support/GameFixture.h"
#include "support/TempDataDir.h"
#include "tools/levelcheck/HintRules.h"
#include "tools/levelstats/CarelessStrokes.h"
#include "tools/levelstats/LevelStats.h"
#include "tools/levelstats/StatsReport.h"

namespace lg::levelstats {
namespace {

// Tries the careless-stroke generator, the curriculum limits, the report and the measuring of a
// whole level. The limit tests play no game: Row and Curriculum make up rows that keep the limits,
// each test spoils some of them, and the problem text that comes back is compared. The last two
// tests do run the game, so their fixture resets its statics and sets the resource roots first.
// Strokes seeds a new generator on every call, so equal arguments start from the same state.
std::vector<CarelessStroke> Strokes(uint64_t seed, int level, int count) {
    StrokeRandom random(LevelSeed(seed, level));
    std::vector<CarelessStroke> out;
    for (int i = 0; i < count; ++i) out.push_back(NextCarelessStroke(random));
    return out;
}

TEST(CarelessStrokesTest, ASeedGivesTheSameStrokesAndEachLevelItsOwn) {
    const auto a = Strokes(1, 12, 50), b = Strokes(1, 12, 50), other = Strokes(1, 13, 50), reseeded = Strokes(2, 12, 50);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].waypoints, b[i].waypoints) << i;
        EXPECT_EQ(a[i].waitFrames, b[i].waitFrames) << i;
    }
    // The first stroke alone must already differ, so neighbouring levels and neighbouring seeds
    // may not share even their opening stroke.
    EXPECT_NE(a[0].waypoints, other[0].waypoints);
    EXPECT_NE(a[0].waypoints, reseeded[0].waypoints);
}

TEST(CarelessStrokesTest, EveryShapeComesOnScreenWithinTheDrawersLimitsAndAtManyMoments) {
    std::set<StrokeShape> shapes;
    // Each bound starts at the opposite end of the range, so the first stroke replaces both.
    int latest = 0, earliest = StrokeSizes::kMaxWaitFrames;
    for (const CarelessStroke& s : Strokes(1, 1, 600)) {
        shapes.insert(s.shape);
        earliest = std::min(earliest, s.waitFrames);
        latest = std::max(latest, s.waitFrames);
        // Fatal, unlike the checks below: a stroke of fewer than two points has no length to
        // judge.
        ASSERT_GE(s.waypoints.size(), 2u);
        for (Vec2 p : s.waypoints) {
            EXPECT_LE(std::abs(p.x), kScreenHalfWidth);
            EXPECT_LE(std::abs(p.y), kScreenHalfHeight);
        }
        const float length = levelcheck::StrokeLength(s.waypoints);
        EXPECT_LE(length, 15.0f) << ShapeName(s.shape);
        // A dot is shorter than one unit; the screen's edge may cut one below the drawer's minimum.
        if (s.shape == StrokeShape::Dot) {
            EXPECT_LT(length, 1.0f);
        } else if (s.shape == StrokeShape::Long) {
            EXPECT_GT(length, 1.0f);
        }
    }
    EXPECT_EQ(shapes.size(), size_t(kShapeCount));
    // Waits have to reach within 30 frames of both ends of the range; a generator that kept to the
    // middle would fail here.
    EXPECT_LT(earliest, 30);
    EXPECT_GT(latest, StrokeSizes::kMaxWaitFrames - 30);
}

/// A measured row with `won` of 100 careless strokes winning.
LevelStatsRow Row(int level, int won, int dotsWon = 0, int shiftedWon = 8) {
    LevelStatsRow r;
    r.level = level;
    r.hintWon = true;
    r.kept = 100;
    // Out of 100 kept strokes the count is also the percentage: 41 won reads as 41.0 %.
    r.won = won;
    // Kept first, then won: 15 dots of which dotsWon win. With the default of 0 the row passes the
    // dot limit, which a single winning dot breaks.
    r.byShape[int(StrokeShape::Dot)] = {15, dotsWon};
    r.shiftedWon = shiftedWon;
    r.shiftedPlayed = 8;
    // All 37 late moments win, the number that frames 0 to 180 give at steps of 5 (180 / 5 + 1).
    r.lateWon = r.latePlayed = 37;
    return r;
}

/// 80 levels, each block of ten won by `perBlock` % (by default falling from 20 % to 2 %).
std::vector<LevelStatsRow> Curriculum(std::array<int, 8> perBlock = {20, 16, 13, 10, 8, 6, 4, 2}) {
    std::vector<LevelStatsRow> rows;
    // Whole-number division picks the block: levels 1 to 10 give 0, level 11 gives 1, level 80
    // gives 7. Rows are added in level order, so rows[level - 1] is that level's row, which the
    // block test relies on.
    for (int level = 1; level <= 80; ++level) rows.push_back(Row(level, perBlock[(level - 1) / 10]));
    return rows;
}

TEST(CurriculumLimitsTest, AFallingCurriculumKeepsEveryLimit) {
    // The default blocks keep both kinds of limit: 20 % is under what a single early level may
    // reach, each mean lies below the one before, and the last, 2 %, is under 5 %.
    EXPECT_TRUE(LimitProblems(Curriculum(), {}, 80).empty());
}

TEST(CurriculumLimitsTest, EachBrokenLimitIsNamed) {
    struct Case {
        const char* name;
        LevelStatsRow row;
        const char* expected;  // null: no problem
    };
    // The rows built by hand start from a Row that passes, so the one change made to each is the
    // only problem it can raise.
    LevelStatsRow idle = Row(30, 10);
    idle.idleVerdict = "won";
    LevelStatsRow noHint = Row(31, 10);
    noHint.hintWon = false;
    LevelStatsRow lateLoses = Row(28, 10);
    // The count and the list have to agree, as the message uses both: 37 - 35 = 2 losses, at
    // frames 15 and 40.
    lateLoses.lateWon = 35;
    lateLoses.lateLost = {15, 40};
    // Where a limit has two sides, both are tried: 40 % passes at level 8 and 41 % does not, 6 of
    // 8 passes for the shifted hint and 5 of 8 does not. Level 9 is the first held to 25 %.
    const Case cases[] = {
        {"a first lesson at its limit", Row(8, 40), nullptr},
        {"a first lesson above it", Row(8, 41), "level 8: won by 41.0 % of careless strokes, above 40.0 %"},
        {"a later level above its limit", Row(9, 26), "level 9: won by 26.0 % of careless strokes, above 25.0 %"},
        {"a dot wins", Row(40, 10, 1), "level 40: won by 1 of 15 dots"},
        {"the hint drawn off wins 5 of 8", Row(50, 8, 0, 5), "level 50: its hint drawn off wins 5 of 8, fewer than 6"},
        {"the hint drawn off wins 6 of 8", Row(50, 8, 0, 6), nullptr},
        {"decided without a line", idle, "level 30: left without a line, it is won"},
        {"the hint loses", noHint, "level 31: its hint does not win"},
        {"the hint drawn late loses at two moments", lateLoses,
         "level 28: its hint drawn late loses at 2 of 37 moments (frames 15, 40)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row alone: the blocks are not judged, only its own limits.
        std::vector<std::string> problems = LimitProblems({c.row}, {}, 80);
        if (!c.expected) {
            // The streamed text is evaluated only when the check fails, and then the list has an
            // entry to show.
            EXPECT_TRUE(problems.empty()) << problems[0];
            continue;
        }
        // Exactly one problem, so a broken limit may not set off a second message as well.
        ASSERT_EQ(problems.size(), 1u) << problems[0];
        EXPECT_EQ(problems[0], c.expected);
    }
}

TEST(CurriculumLimitsTest, BlockMeansMustFallAndTheLastStayLowOnceEveryLevelIsMeasured) {
    std::vector<LevelStatsRow> rows = Curriculum();
    // 14 % is well within what a single level may reach, so only the block rule can object. The
    // next block's 8 % still falls below 14 %, which leaves one problem.
    for (int level = 31; level <= 40; ++level) rows[level - 1] = Row(level, 14);  // above 21-30's 13 %
    std::vector<std::string> problems = LimitProblems(rows, {}, 80);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "levels 31-40: mean careless win rate 14.0 % does not fall below 21-30's 13.0 %");

    // Falling all the way, but the last block above its own limit.
    problems = LimitProblems(Curriculum({24, 20, 16, 13, 10, 8, 7, 6}), {}, 80);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "levels 71-80: mean careless win rate 6.0 %, above 5.0 %");

    // The means now end 8, 7, 7, 3: the step from 8 to 7 counts as a fall, 7 to 7 does not, and 7
    // to 3 does again. Only levels 61-70 may be named, which shows that an equal mean is refused.
    rows = Curriculum();
    for (int level = 71; level <= 80; ++level) rows[level - 1] = Row(level, 3);
    for (int level = 61; level <= 70; ++level) rows[level - 1] = Row(level, 7);
    for (int level = 51; level <= 60; ++level) rows[level - 1] = Row(level, 7);  // 7 after 7: no fall
    problems = LimitProblems(rows, {}, 80);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("levels 61-70"), std::string::npos) << problems[0];

    // One level measured alone says nothing about the blocks.
    EXPECT_TRUE(LimitProblems({Row(75, 20)}, {}, 80).empty());
}

TEST(StatsReportTest, ARowSurvivesItsJsonAndTheTableNamesItsFamily) {
    // Most fields get a value of their own, different from the defaults, so that one dropped on
    // the way through JSON shows up. Counts and lists agree: 7 of 8 shifted with one lost, 36 of
    // 37 late with one lost.
    LevelStatsRow row = Row(12, 7, 0, 7);
    row.name = "Level_012";
    row.shiftedLost = {3};
    row.lateWon = 36;
    row.lateLost = {90};
    row.slowestStepMs = 0.5;
    row.hintFrames = 300;
    // Shape, waypoints and wait frames of one winning stroke; the entry in winTries goes with it.
    row.wins.push_back({StrokeShape::Arc, {{0, 0}, {1, 1}}, 42});
    row.winTries.push_back(17);
    const LevelStatsRow back = RowFromJson(ToJson(row));
    EXPECT_EQ(back.name, row.name);
    EXPECT_EQ(back.won, 7);
    EXPECT_EQ(back.Dots().kept, 15);
    EXPECT_EQ(back.shiftedLost, row.shiftedLost);
    EXPECT_EQ(back.lateWon, 36);
    EXPECT_EQ(back.latePlayed, 37);
    EXPECT_EQ(back.lateLost, row.lateLost);
    ASSERT_EQ(back.wins.size(), 1u);
    EXPECT_EQ(back.wins[0].shape, StrokeShape::Arc);
    EXPECT_EQ(back.wins[0].waitFrames, 42);
    EXPECT_EQ(back.wins[0].waypoints, row.wins[0].waypoints);
    EXPECT_EQ(back.winTries, row.winTries);

    // The row sets no family, so the table has to work out "wind" by itself. With one row
    // measured, the mean of block 11-20 is that row's own 7.0 %.
    const std::string table = TableText({row});
    EXPECT_NE(table.find("| 12 | wind | 7/100 | 7.0 % | 0/15 | 7/8 | 36/37 | 300 | 0.50 ms |"), std::string::npos) << table;
    EXPECT_NE(table.find("| 11-20 | 7.0 % |"), std::string::npos) << table;
}

// Gives each test a temporary data directory, fresh game statics and the fixture's resources. The
// statics are reset on both sides, so nothing of a played level passes from one test to the next.
class LevelStatsTest : public test::TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        test::ResetGameStatics();
        Resources::SetRoots({test::GameFixtureRoot(), LG_RESOURCES_DIR, std::string(LG_GENERATED_DIR) + "/Resources"});
        Layers::ResetDefaults();
    }
    void TearDown() override {
        test::ResetGameStatics();
        TempDataDirTest::TearDown();
    }
    // As a member it is built before SetUp and destroyed after TearDown, so it spans both as well
    // as the test.
    LogCapture mQuiet;
};

TEST_F(LevelStatsTest, AFixtureLevelIsMeasuredThroughTheGameTheSameWayTwice) {
    StatsOptions options;
    // A small number that keeps the test short; kept must come out at exactly this figure.
    options.strokes = 24;
    const LevelStatsRow first = MeasureLevel(1, options);
    ASSERT_TRUE(first.error.empty()) << first.error;
    EXPECT_EQ(first.name, "Level_001");
    EXPECT_TRUE(first.hintWon);
    EXPECT_GT(first.hintFrames, 0);
    // An empty verdict means that the level decided nothing while no line was drawn.
    EXPECT_EQ(first.idleVerdict, "") << "the rock waits for the line";
    EXPECT_EQ(first.shiftedPlayed, 8);
    // Drawn at every moment from 0 to 180 frames after the level appears, 5 apart.
    EXPECT_EQ(LateMoments(5, 180).size(), 37u);
    EXPECT_EQ(LateMoments(5, 180).back(), 180);
    EXPECT_EQ(first.latePlayed, 37);
    EXPECT_EQ(first.lateWon, 37) << "the rock waits for the line, so every moment wins";
    EXPECT_EQ(first.kept, options.strokes);
    // Strokes can be tried without being kept, so tried may exceed kept but never fall below it.
    EXPECT_GE(first.tried, first.kept);
    EXPECT_LT(first.won, first.kept) << "not every careless stroke shelters the hero";
    EXPECT_GT(first.slowestStepMs, 0.0);

    // The second measurement has to start from the same clean statics as the first, or the
    // comparison would also measure what the first left behind.
    test::ResetGameStatics();
    const LevelStatsRow again = MeasureLevel(1, options);
    EXPECT_EQ(again.won, first.won);
    EXPECT_EQ(again.tried, first.tried);
    EXPECT_EQ(again.shiftedWon, first.shiftedWon);
    EXPECT_EQ(again.lateWon, first.lateWon);
    // The slowest step is left out of the comparison: it is a time in milliseconds, which differs
    // from run to run.
    EXPECT_EQ(again.hintFrames, first.hintFrames);
}

TEST_F(LevelStatsTest, ALevelThatCannotBeMeasuredSaysWhy) {
    // The fixture's hints hold level 1 only. (A number past the last level
    // would not do: the game plays a random level in its place, level 1 too.)
    const LevelStatsRow row = MeasureLevel(2, {});
    // The failure comes back as text in the row, with no stroke kept, so a caller has to look at
    // error before using the figures.
    EXPECT_NE(row.error.find("no hint record named"), std::string::npos) << row.error;
    EXPECT_EQ(row.kept, 0);
}

}  // namespace
}  // namespace lg::levelstats
