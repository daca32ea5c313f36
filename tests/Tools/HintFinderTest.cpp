// The hint finder through the whole game headless: on the fixture level with
// a falling rock it finds a stroke that wins and keeps the hint rules, and a
// replay of that stroke wins again (a stroke begun on the reward module's
// entry button makes no line); on a level nothing wins it stops after
// its trials.

#include <gtest/gtest.h>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Game/Autoplay/StrokePath.h"
#include "support/GameFixture.h"
#include "support/TempDataDir.h"
#include "tools/hintfinder/HintSearch.h"
#include "tools/hintfinder/LevelTrials.h"

namespace lg::hintfinder {
namespace {

std::string FinderRoot() { return std::string(LG_TEST_FIXTURES_DIR) + "/HintFinder"; }

class HintFinderTest : public test::TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        test::ResetGameStatics();
        Resources::SetRoots({FinderRoot(), test::GameFixtureRoot(), LG_RESOURCES_DIR,
                             std::string(LG_GENERATED_DIR) + "/Resources"});
        Layers::ResetDefaults();
    }
    void TearDown() override {
        test::ResetGameStatics();
        TempDataDirTest::TearDown();
    }

    SearchResult Search(LevelTrials& trials, int maxTrials) {
        const float spacing = trials.Spacing();
        return SearchHint(
            CandidateStrokes(*trials.Hero()), trials.Rules(),
            [spacing](const std::vector<Vec2>& w) { return StrokePath::DrawerPoints(w, spacing); },
            [&trials](const std::vector<Vec2>& p, std::vector<Vec2>& kept) { return trials.Play(p, kept); },
            maxTrials);
    }
    LogCapture mQuiet;
};

TEST_F(HintFinderTest, FindsAStrokeThatWinsTheFallingRockLevelAndWinsAgainOnReplay) {
    LevelTrials trials(1);
    ASSERT_TRUE(trials.Ready()) << trials.Error();
    EXPECT_EQ(trials.LevelName(), "Level_001");
    ASSERT_TRUE(trials.Hero());
    EXPECT_GT(trials.Hero()->top, trials.Hero()->bottom);

    SearchResult found = Search(trials, 40);
    ASSERT_TRUE(found.winner.has_value()) << found.tried << " played";
    EXPECT_TRUE(levelcheck::HintLineProblems(found.points, trials.Rules()).empty());

    // The kept line, replayed as a hint would be, wins on a fresh attempt.
    std::vector<Vec2> again;
    EXPECT_TRUE(trials.Play(found.points, again));
    EXPECT_EQ(again, found.points);

    // The reward module's entry button on the fixed overlay takes the press,
    // as for a module user, on every fresh attempt (the replay set the level up anew).
    EXPECT_EQ(trials.Rules().uiAtPress({2.8f, 2.4f}), "Button_Robux");
    EXPECT_EQ(trials.Attempt({{2.8f, 2.4f}, {1.0f, 2.4f}}, 0, nullptr).verdict, AutoplayVerdict::NoLine);
}

TEST_F(HintFinderTest, ALevelNothingWinsEndsWithNoStrokeAfterItsTrials) {
    LevelTrials trials(2);
    ASSERT_TRUE(trials.Ready()) << trials.Error();
    SearchResult found = Search(trials, 2);
    EXPECT_FALSE(found.winner.has_value());
    EXPECT_EQ(found.tried, 2);
}

}  // namespace
}  // namespace lg::hintfinder
