// lineguard --headless --autoplay --reward-service URL: the whole campaign
// with the reward module in its path, against the local reward service on
// loopback with the shipped settings of both sides. The player counts as a
// module user, registers with the autoplay's name, takes every pop-up as a
// player would, and wins all 80 levels; the service's account ends on the
// last module level passed. Played again for the same save, as a returning
// player, the pop-ups hold the strokes up by other times, so the props meet
// each hint in another phase: every level still wins.

#include <gtest/gtest.h>

#include <fstream>

#include "AppProcess.h"
#include "Engine/Json/JsonRead.h"
#include "MMO/Net/MMORequests.h"
#include "MMO/Net/UUIDTool.h"
#include "support/FreshDataDir.h"
#include "tools/rewardservice/RewardService.h"

namespace lg::test {
namespace {

TEST(RewardServiceAutoplayTest, AllEightyLevelsAreWonWithTheModuleInThePath) {
    std::string error;
    std::optional<reward::RewardServiceSettings> settings =
        reward::RewardServiceSettings::Read(reward::RewardServiceSettings::DefaultFile(), error);
    ASSERT_TRUE(settings) << error;
    reward::RewardService service(*settings);
    ASSERT_GT(service.Start(), 0);
    FreshDataDir data;
    data.Open("lg_autoplay_reward_");

    AppExit run = RunApp({"--headless", "--autoplay", "--reward-service", service.Url(), "--data-dir",
                          data.Dir().string()});
    EXPECT_EQ(run.code, 0) << run.err;
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Campaign: 80 of 80 levels won; current level 1, highest level 81; 0 errors logged");

    // The player's account, by the id the game sent (the same machine, the same folder).
    ASSERT_EQ(service.Store().AccountCount(), 1u);
    UUIDTool::Reset();
    std::optional<reward::RewardAccount> account = service.Store().Find(MMORequestLogin().uid);
    UUIDTool::Reset();
    ASSERT_TRUE(account);
    // Each report waits for the one before, so the last one passed is the one kept.
    EXPECT_EQ(account->level, 80);
    EXPECT_FALSE(account->data.empty()) << "the save went to the cloud";

    // What the module's pop-ups left in the save: the autoplay registered,
    // took skin-piece cards and tapped bubbles.
    std::ifstream in(data.Dir() / "save.json");
    std::string error2;
    std::optional<nlohmann::json> save = ParseJson(std::string(std::istreambuf_iterator<char>(in), {}), error2);
    ASSERT_TRUE(save) << error2;
    const nlohmann::json& record = (*save)["records"]["MMOUserData"];
    EXPECT_EQ(record.value("mUsername", std::string()), "autoplay");
    EXPECT_TRUE(record.value("mIsGuideFinished", false));
    EXPECT_GT(record.value("mLastBubbleLevel", 0), 0);
    int pieces = 0;
    for (const auto& [skin, count] : record["mSkinPieceCountDic"].items()) pieces += count.get<int>();
    EXPECT_GT(pieces, 0);

    AppExit again = RunApp({"--headless", "--autoplay", "--reward-service", service.Url(), "--data-dir",
                            data.Dir().string()});
    EXPECT_EQ(again.code, 0) << again.err;
    lines = Lines(again.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Campaign: 80 of 80 levels won; current level 1, highest level 81; 0 errors logged")
        << again.out;
    EXPECT_EQ(service.Store().AccountCount(), 1u) << "the returning player keeps the account";
    data.Close();
}

}  // namespace
}  // namespace lg::test
