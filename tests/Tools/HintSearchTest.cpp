// The hint finder's search over candidates with a stand-in for the game,
// the candidate shapes, and storing a record in a hint asset: sorted, in
// place, and never over an asset it cannot read whole.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <set>

#include "Engine/Core/Log.h"
#include "Game/Hint/LevelTipConfig.h"
#include "support/TempDataDir.h"
#include "tools/hintfinder/CandidateStrokes.h"
#include "tools/hintfinder/HintAssetWrite.h"
#include "tools/hintfinder/HintSearch.h"

namespace lg::hintfinder {
namespace {

// Drives SearchHint with small made-up trials in place of the game, checks the strokes that
// CandidateStrokes offers, and stores records in copies of hint assets. In the search tests a
// candidate passes through the rules, then the trial, then, if asked for, trials of the same
// stroke shifted a little; the counters in the result show where each one dropped out. The store
// tests read the file back from disk after StoreHint, so they judge what was written and not what
// was held in memory.
std::string FinderRoot() { return std::string(LG_TEST_FIXTURES_DIR) + "/HintFinder"; }

TEST(HintSearchTest, CandidatesThatBreakTheRulesAreSkippedUnplayedAndTheOrderIsKept) {
    levelcheck::HintRules rules;
    rules.minLength = 0.5f;
    rules.maxLength = 15.0f;
    rules.isBlocked = [](Vec2 p) { return p.y < 0.0f; };
    // The first bar is 0.2 long, under the minimum of 0.5, and the second lies at y = -1 on
    // blocked ground, so neither may reach the trial.
    const std::vector<Candidate> candidates = {
        {"bar", "short", {{0, 1}, {0.2f, 1}}},
        {"bar", "blocked", {{0, -1}, {2, -1}}},
        {"bar", "loses", {{0, 2}, {2, 2}}},
        {"bar", "wins", {{0, 3}, {2, 3}}},
        {"bar", "wins too", {{0, 4}, {2, 4}}},
    };
    std::vector<std::string> played;
    // The trial knows the bars by height: y = 2 loses, while 3 and 4 win. It also logs each call,
    // which shows both what was played and in which order.
    StrokeTrial trial = [&](const std::vector<Vec2>& points, std::vector<Vec2>&) {
        played.push_back(points[0].y == 2 ? "loses" : "wins");
        return points[0].y >= 3;
    };
    // Waypoints are taken as the drawn points unchanged, so lengths and positions in these tests
    // are exactly those written in the candidates.
    auto asIs = [](const std::vector<Vec2>& w) { return w; };
    SearchResult found = SearchHint(candidates, rules, asIs, trial, 10);
    ASSERT_TRUE(found.winner.has_value());
    EXPECT_EQ(found.winner->what, "wins");
    // Only played candidates count as tried: the losing bar and the winner. The search stops
    // there, so the fifth bar is neither tried nor skipped.
    EXPECT_EQ(found.tried, 2);
    EXPECT_EQ(found.skipped, 2);
    EXPECT_EQ(played, (std::vector<std::string>{"loses", "wins"}));

    played.clear();
    // With a limit of one trial the losing bar uses it up and the winner after it is not reached.
    // The two skipped bars cost nothing, or the limit would have been spent before any play.
    EXPECT_FALSE(SearchHint(candidates, rules, asIs, trial, 1).winner.has_value());
    EXPECT_EQ(played.size(), 1u);
}

TEST(HintSearchTest, AWinnerThatLosesDrawnOffIsPassedOverForOneThatHolds) {
    levelcheck::HintRules rules;
    rules.minLength = 0.5f;
    rules.maxLength = 15.0f;
    // The bar at y = 3 wins only exactly where it is; the one at y = 5 wins
    // anywhere within 0.2 of it, so drawn 0.15 off in every direction.
    const std::vector<Candidate> candidates = {
        {"bar", "brittle", {{0, 3}, {2, 3}}},
        {"bar", "sturdy", {{0, 5}, {2, 5}}},
    };
    StrokeTrial trial = [](const std::vector<Vec2>& points, std::vector<Vec2>&) {
        const float y = points[0].y, x = points[0].x;
        // The brittle bar allows a ten-thousandth for rounding, far less than any 0.15 shift, so
        // it loses all eight shifted trials.
        if (std::abs(y - 3) < 1e-4f && std::abs(x) < 1e-4f) return true;
        return std::abs(y - 5) < 0.2f && std::abs(x) < 0.2f;
    };
    auto asIs = [](const std::vector<Vec2>& w) { return w; };
    SearchResult found = SearchHint(candidates, rules, asIs, trial, 10, {0.15f, 6});
    ASSERT_TRUE(found.winner.has_value());
    EXPECT_EQ(found.winner->what, "sturdy");
    EXPECT_EQ(found.brittle, 1);
    // A 0.15 shift moves x or y by at most 0.15, inside the 0.2 the sturdy bar allows, so all
    // eight directions win.
    EXPECT_EQ(found.shiftedWon, 8);
    // The shifted plays are not counted as tried; the two are the two candidates.
    EXPECT_EQ(found.tried, 2);

    // Not asked, the first winner stands.
    EXPECT_EQ(SearchHint(candidates, rules, asIs, trial, 10).winner->what, "brittle");

    // Entry 0 points along +x, entry 2 along +y and entry 4 along -x. Shifting the point (1, 1) by
    // 0.15 along entry 4 gives x = 1 - 0.15 = 0.85.
    const std::vector<Vec2> d = ShiftDirections();
    ASSERT_EQ(d.size(), 8u);
    EXPECT_NEAR(d[0].x, 1.0f, 1e-6f);
    EXPECT_NEAR(d[2].y, 1.0f, 1e-6f);
    EXPECT_NEAR(Shifted({{0, 0}, {1, 1}}, d[4] * 0.15f)[1].x, 0.85f, 1e-6f);
}

TEST(HintSearchTest, CandidatesAreTheSameForTheSameHeroAndCoverEveryFamily) {
    HeroBox hero{0.5f, -3.6f, -2.3f, 0.33f};
    std::vector<Candidate> a = CandidateStrokes(hero), b = CandidateStrokes(hero);
    ASSERT_EQ(a.size(), b.size());
    // Compared index by index, so the order has to repeat as well as the strokes; a search that
    // stops at its first winner depends on that order.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].waypoints, b[i].waypoints);
    std::set<std::string> families;
    for (const Candidate& c : a) {
        families.insert(c.family);
        for (Vec2 p : c.waypoints) EXPECT_GT(p.y, hero.bottom) << c.family << " " << c.what;
    }
    // The sets must be equal, so a family added to the generator has to be added here too.
    EXPECT_EQ(families, (std::set<std::string>{"bar", "tilted bar", "roof", "cup", "wall", "ramp"}));
}

class HintStoreTest : public test::TempDataDirTest {
protected:
    // Works on a copy in the test's temporary folder, since StoreHint rewrites the file it is
    // given and the fixture must stay as it is.
    std::filesystem::path Copy(const char* fixture) {
        auto to = Dir() / fixture;
        std::filesystem::copy_file(FinderRoot() + "/Hints/" + fixture, to);
        return to;
    }
    static std::vector<std::string> Names(const std::filesystem::path& file) {
        LevelTipConfig c = LevelTipConfig::FromJson(
            nlohmann::json::parse(ReadAll(file)), file.string());
        std::vector<std::string> names;
        for (const LvTipCfg& r : c.lvTipCfgs) names.push_back(r.LvName);
        return names;
    }
    LogCapture mQuiet;
};

TEST_F(HintStoreTest, ANewRecordIsAddedInNameOrderAndAnOldOneReplacedInPlace) {
    struct Case {
        const char* name;
        std::vector<std::string> expected;
    };
    // Store.json begins with Level_001 and Level_003: the first case slips a record in between
    // them, the second replaces one and leaves the count at two.
    const Case cases[] = {
        {"Level_002", {"Level_001", "Level_002", "Level_003"}},
        {"Level_003", {"Level_001", "Level_003"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::path file = Copy("Store.json");
        LvTipCfg record{c.name, {{5, 5, 0}, {5.1f, 5, 0}}};
        std::string error;
        ASSERT_TRUE(StoreHint(file, record, error)) << error;
        EXPECT_EQ(Names(file), c.expected);
        LevelTipConfig stored = LevelTipConfig::FromJson(nlohmann::json::parse(ReadAll(file)), "");
        LvTipCfg back;
        ASSERT_TRUE(stored.GetLvCfg(c.name, back));
        EXPECT_EQ(back.linePoints, record.linePoints);
        // copy_file throws when its target exists, so the copy must go before the next case makes
        // its own.
        std::filesystem::remove(file);
    }
}

TEST_F(HintStoreTest, AnAssetWithAnUnreadableRecordOrNoFileIsLeftAlone) {
    std::filesystem::path file = Copy("Damaged.json");
    // The whole text is kept to show that a refused store leaves the file unchanged to the last
    // byte.
    const std::string before = ReadAll(file);
    std::string error;
    EXPECT_FALSE(StoreHint(file, {"Level_002", {{0, 0, 0}, {1, 0, 0}}}, error));
    EXPECT_NE(error.find("1 record(s) cannot be read"), std::string::npos) << error;
    EXPECT_EQ(ReadAll(file), before);

    // A missing asset is an error and not a reason to start a new one, so no file may appear.
    EXPECT_FALSE(StoreHint(Dir() / "Missing.json", {"Level_002", {}}, error));
    EXPECT_FALSE(std::filesystem::exists(Dir() / "Missing.json"));
}

}  // namespace
}  // namespace lg::hintfinder
