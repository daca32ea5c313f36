// The whole campaign as a player plays it, once: start-up, the main screen,
// every Basic level's hint drawn through the pointer input, each win screen
// on to the next level in the same scene. All 80 are won in order, play is
// back at level 1 with level 81 the highest reached, and nothing was logged
// as an error. Skipped while a level's template is missing.

#include <gtest/gtest.h>

#include "Campaign/CampaignRun.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Viewport.h"
#include "Game/Autoplay/Campaign.h"
#include "Game/Level/BasicLevelLogic.h"

namespace lg::test {
namespace {

class CampaignTest : public CampaignRunTest {};

TEST_F(CampaignTest, AllEightyLevelsAreWonInOrderAndPlayGoesBackToTheFirst) {
    for (int level = 1; level <= Campaign::kBasicLevels; ++level)
        if (!TemplatePresent(level)) GTEST_SKIP() << "no template for level " << level << " yet";

    World world;
    world.System<Screen>().SetWindowSize({720, 1280});
    Autoplay play(world);
    CampaignReport report = Campaign(play).Run();
    ASSERT_TRUE(report.started);
    ASSERT_EQ(report.levels.size(), size_t(Campaign::kBasicLevels));
    for (int i = 0; i < Campaign::kBasicLevels; ++i) {
        EXPECT_EQ(report.levels[i].level, i + 1);
        EXPECT_TRUE(report.levels[i].Won()) << FormatResult(report.levels[i]);
    }
    EXPECT_EQ(report.progress.CurSelectLv, 1) << "after the 80th level play goes on from the first";
    EXPECT_EQ(report.progress.MaxPlayerLv, 81);
    EXPECT_EQ(report.errors, 0);
    EXPECT_EQ(BasicLevelLogic::Instance()->curLvID, 100001) << "level 1 is placed, in the same scene";
}

}  // namespace
}  // namespace lg::test
