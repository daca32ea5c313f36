// The autoplay on the game's fixture levels, with hints of their own (level 1:
// a tent over the hero; level 2: none; level 3: a line into the goal zone;
// level 4, where a short campaign goes on to, is level 1 again):
// what it makes of a stroke, the verdicts it reports, and a short campaign
// through the main screen and the win screens.

#include <gtest/gtest.h>

#include <algorithm>

#include "Campaign/CampaignRun.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Viewport.h"
#include "Game/Autoplay/Campaign.h"
#include "Game/Autoplay/StrokePath.h"
#include "Game/Drawing/Line.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Flow/GameController.h"
#include "Game/Level/BasicLevelLogic.h"
#include "support/GameFixture.h"

namespace lg::test {
namespace {

// Runs the campaign fixture on small fixture levels: SetUp puts these folders ahead of the game's
// own resource folders, the campaign fixtures first and the shared game fixture second.
class AutoplayTest : public CampaignRunTest {
protected:
    std::vector<std::string> ExtraRoots() const override {
        return {std::string(LG_TEST_FIXTURES_DIR) + "/Campaign", GameFixtureRoot()};
    }
};

// Checks StrokePath without a world or a drawer. With a spacing of 0.1, a leg of 1.05 gives the
// points at 0, 0.1 and so on up to 1.0, which makes 11; the last 0.05 is shorter than a spacing
// and gets no point of its own.
TEST(StrokePathTest, WaypointsAreTracedOneSpacingApartAndASpacedLineIsKept) {
    const float spacing = 0.1f;
    struct Case {
        const char* what;
        std::vector<Vec2> waypoints;
        size_t points;  // what the drawer gets
    };
    // The largest size_t, which no real stroke can reach, so it can't be mistaken for an expected
    // count.
    constexpr size_t kAnyCount = ~size_t(0);  // a cut corner: the count is the drawer's business
    const Case cases[] = {
        {"none", {}, 0},
        {"a tap", {{1, 1}}, 1},
        {"one leg of 1", {{0, 0}, {1, 0}}, 10},  // the end lies a whole spacing away: not added
        {"one leg of 1.05", {{0, 0}, {1.05f, 0}}, 11},
        {"a corner", {{0, 0}, {1, 0}, {1, 1}}, kAnyCount},
        {"already spaced", {{0, 0}, {0.1f, 0}, {0.1f, 0.1f}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Vec2> out = StrokePath::DrawerPoints(c.waypoints, spacing);
        if (c.points != kAnyCount) {
            EXPECT_EQ(out.size(), c.points);
        }
        // Needs at least one leg: with no waypoints there is no back() to read. The extra 1%
        // leaves room for float rounding, since the leg of 1 ends almost exactly one spacing short
        // of its last waypoint.
        if (c.waypoints.size() > 1) {
            EXPECT_LE(Vec2::Distance(out.back(), c.waypoints.back()), spacing * 1.01f) << "to the end, short of a spacing";
        }
        EXPECT_TRUE(StrokePath::IsSpaced(out, spacing));
        if (!c.waypoints.empty()) {
            EXPECT_EQ(out.front(), c.waypoints.front()) << "the press";
        }
        // Measures each point against the nearest spot on each leg: t is the point's projection
        // along the leg, clamped to 0..1 so that it stays between the two ends. For p = (0.5, 0)
        // on the leg from (0, 0) to (1, 0), t is 0.5 and the distance 0. A leg of zero length
        // would divide by zero, so the cases repeat no waypoint.
        for (const Vec2& p : out) {  // never off the waypoints' legs by more than the corner's cut
            bool near = false;
            for (size_t i = 1; i < c.waypoints.size() && !near; ++i) {
                const Vec2 a = c.waypoints[i - 1], leg = c.waypoints[i] - a;
                const float t = std::clamp(Vec2::Dot(p - a, leg) / leg.LengthSquared(), 0.0f, 1.0f);
                near = Vec2::Distance(a + leg * t, p) < spacing;
            }
            // A single tap has no leg to be near, so it passes by the size check.
            EXPECT_TRUE(near || c.waypoints.size() < 2) << p.x << ", " << p.y;
        }
    }
    // The last step runs diagonally, 0.07071 each way, which is again 0.1 long. The result is
    // compared for exact equality, so even a slight resampling of a recorded line fails here.
    const std::vector<Vec2> recorded = {{0, 0}, {0.1f, 0}, {0.17071f, 0.07071f}};
    EXPECT_EQ(StrokePath::DrawerPoints(recorded, spacing), recorded) << "a recorded line is replayed as it is";
}

TEST_F(AutoplayTest, EachLevelGetsTheVerdictOfWhatIsDrawn) {
    struct Case {
        int level;
        StrokeChoice stroke;
        AutoplayVerdict verdict;
        // Only -1 is compared with the result as it stands; -2 and kCountdown are marks of this
        // table that choose another check below.
        int framesToVerdict;  // -1: none; -2: some; kCountdown: the whole countdown
    };
    constexpr int kCountdown = -3;
    const Case cases[] = {
        {1, TheHint, AutoplayVerdict::Won, kCountdown},
        {3, TheHint, AutoplayVerdict::Won, kCountdown},
        {2, TheHint, AutoplayVerdict::NoHint, -1},
        {1, [](Autoplay&) { return std::vector<Vec2>{{-3.2f, 0.5f}, {-2.2f, 0.5f}}; }, AutoplayVerdict::Lost, -2},
        {1, [](Autoplay&) { return std::vector<Vec2>{{0, 0}, {0.2f, 0}}; }, AutoplayVerdict::NoLine, -1},  // too short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LogCapture quiet;
        // Each attempt resets the game and builds a new World, so no line or verdict carries over
        // from one case to the next.
        LevelResult r = Attempt(c.level, 0, c.stroke);
        EXPECT_EQ(r.level, c.level);
        EXPECT_FALSE(r.title.empty()) << "the in-level screen's title";
        EXPECT_EQ(r.verdict, c.verdict) << FormatResult(r);
        if (c.framesToVerdict == kCountdown) {
            EXPECT_EQ(r.framesToVerdict, CountdownFrames(c.level)) << "a win comes as the countdown ends";
        } else if (c.framesToVerdict == -2) {
            EXPECT_GT(r.framesToVerdict, 0) << "the rock falls on the hero before the end";
        } else {
            EXPECT_EQ(r.framesToVerdict, c.framesToVerdict);
        }
    }
}

// Compares the points held by the real Line with those StrokePath predicts, so a change in how the
// drawer spaces its points shows up here.
TEST_F(AutoplayTest, TheHintIsDrawnAsTheDrawerTracesItThroughThePointer) {
    World world;
    world.System<Screen>().SetWindowSize({720, 1280});
    Autoplay play(world);
    GameController::StartAtLevel(1);
    ASSERT_TRUE(play.StartUp());
    ASSERT_TRUE(play.IsLevelSettled());
    // Uses the live drawer's own spacing, so it can only be worked out after StartUp has brought
    // the level in.
    const std::vector<Vec2> expected = StrokePath::DrawerPoints(play.Hint(), LinesDrawer::Instance()->linePointsMinDistance);
    ASSERT_GT(expected.size(), 30u);
    LevelResult r = play.PlayStroke(play.Hint());
    ASSERT_EQ(r.verdict, AutoplayVerdict::Won);
    Line* line = LinesDrawer::Instance()->FirstLine();
    ASSERT_TRUE(line);
    // Must stop the test on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(line->points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_LT(Vec2::Distance(line->points[i], expected[i]), 1e-4f) << i;
}

// Plays levels 1 to 3 in one World, unlike the attempts above: progress, screens and scene carry
// over from level to level, and level 2 has to be passed without a win.
TEST_F(AutoplayTest, AShortCampaignGoesOnFromEachWinScreenAndPastALevelWithoutAHint) {
    World world;
    world.System<Screen>().SetWindowSize({720, 1280});
    Autoplay play(world);
    std::vector<std::string> lines;
    CampaignReport report;
    {
        LogCapture quiet;
        report = Campaign(play).Run(3, [&](const LevelResult& r) { lines.push_back(FormatResult(r)); });
    }
    ASSERT_TRUE(report.started);
    // One line per level played; the checks below index all three, so a shorter run stops here.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 3), "1, ");
    EXPECT_NE(lines[0].find(", won, " + std::to_string(CountdownFrames(1))), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("2, "), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find(", no hint, -"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(", won, " + std::to_string(CountdownFrames(3))), std::string::npos) << lines[2] << " (the third win shows the needle and no thanks)";
    // Levels 1 and 3; level 2 counts as played but not as won, which is why AllWon(3) is false.
    EXPECT_EQ(report.WonCount(), 2);
    EXPECT_FALSE(report.AllWon(3));
    EXPECT_EQ(report.progress.CurSelectLv, 4) << "on from the last win screen";
    EXPECT_EQ(report.progress.MaxPlayerLv, 4);
    EXPECT_EQ(report.errors, 1) << "the level without a hint";
    EXPECT_EQ(report.Summary(), "Campaign: 2 of 3 levels won; current level 4, highest level 4; 1 errors logged");
    // Level ids are 100000 plus the level number, as in CountdownFrames, so level 4 is already
    // loaded when the run ends.
    EXPECT_EQ(BasicLevelLogic::Instance()->curLvID, 100004) << "the next level in the same scene";
}

}  // namespace
}  // namespace lg::test
