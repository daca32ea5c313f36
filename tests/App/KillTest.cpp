// The game killed (SIGKILL, no chance to clean up) at random moments of an
// autoplayed campaign, many times over in one data folder: after every kill
// the save parses whole, with no damaged field, and the progress never goes
// back. The moments come from a fixed seed.

#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include "AppProcess.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/SavePackage.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfoSettings.h"
#include "support/FreshDataDir.h"

namespace lg::test {
namespace {
using namespace std::chrono_literals;

constexpr int kKills = 20;

TEST(KillTest, EverySaveParsesAndProgressNeverGoesBack) {
    FreshDataDir data;
    data.Open("lg_kill_");
    std::mt19937 rng(0x6b11);
    // ms: through start-up and the campaign (about 0.6 s in Release)
    std::uniform_int_distribution<int> moment(30, 550);
    int highest = 1, wins = 1, killed = 0;
    for (int i = 0; i < kKills; ++i) {
        const int ms = moment(rng);
        SCOPED_TRACE("run " + std::to_string(i) + ", killed after " + std::to_string(ms) + " ms");
        AppExit run = RunApp({"--autoplay", "--data-dir", data.Dir().string()}, SignalAfter{SIGKILL, std::chrono::milliseconds(ms)});
        killed += run.signal == SIGKILL;
        if (!std::filesystem::exists(data.Dir() / SavePackage::kFileName)) continue;  // before the first save
        FreshDataDir::Reopen();
        LogCapture log;
        SavePackage& save = SavePackage::Default();
        std::optional<nlohmann::json> record = save.LoadJson(UserData::RecordKey());
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the save parses";
        if (!record) continue;  // killed between the first-run flag and the first record
        UserData read;
        std::vector<std::string> problems;
        EXPECT_TRUE(UserData::ReadSaved(*record, read, problems));
        EXPECT_TRUE(problems.empty()) << problems.front();
        const int nowHighest = read.LevelTypeInfoDic[LevelType::Basic].MaxPlayerLv;
        const int nowWins = save.Load<int>(UserInfoSettings::kMMOLevelKey).value_or(1);
        EXPECT_GE(nowHighest, highest) << "the highest level never goes back";
        EXPECT_GE(nowWins, wins) << "nor the count of wins";
        highest = nowHighest;
        wins = nowWins;
    }
    EXPECT_GT(killed, kKills / 2) << "most runs were killed mid-way";
    EXPECT_GT(highest, 1) << "progress was made";
    data.Close();
}

}  // namespace
}  // namespace lg::test
