// The reward module's shipped tables against the game's 80 levels and skins.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Framework/Config/ConfigManager.h"
#include "Framework/Config/LevelCfg.h"
#include "MMO/Data/MMOTableSkin.h"
#include "support/WorldFixture.h"
#include "tools/mmocheck/MMOCheck.h"

namespace lg::test {
namespace {

// Loads the game's configuration, takes the facts the reward tables depend on from it, and
// requires the check of the shipped tables to find no problem, printing every one it does find.
TEST(MMOCheckTest, TheShippedTablesFitTheGame) {
    UseTestResources();
    LogCapture quiet;
    ASSERT_TRUE(ConfigManager::LoadConfig(ConfigSettings::kConfigDataPath));
    std::string error;
    const MMOGameFacts facts = mmocheck::GameFacts(error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(facts.levelCount, 80);
    const std::vector<std::string> problems = mmocheck::CheckShippedTables();
    EXPECT_TRUE(problems.empty()) << fmt::format("{}", fmt::join(problems, "\n"));
    EXPECT_GE(MMOTableSkin::Instance().Count(), 1);
    // The manager is shared by the whole process, so it is emptied for the tests that follow.
    LevelCfgMgr::Instance().Clear();
}

}  // namespace
}  // namespace lg::test
