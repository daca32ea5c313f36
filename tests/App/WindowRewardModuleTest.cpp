// The game in its real window under a virtual X server (xvfb-run) with the
// reward module in its path: start-up through the module's loading screen
// (a first start), the first fixture level won with the real mouse, the
// module's level bonus (the won level reaches the level bar's spot) taken
// with a click, the install bonus declined, and the win screen. The player
// is a registered module user; the reward service is down (a closed loopback
// port), so the start-up must finish without it. Pictures of each stage go
// to the build tree's tests/output (window_mmo_*.png). Skipped where the X
// tools are not installed (scripts/setup).

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

#include "Engine/Platform/DataDirectory.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "MMO/Data/MMOUserData.h"
#include "support/FreshDataDir.h"
#include "support/RenderFixture.h"

namespace lg::test {
namespace {

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WindowRewardModuleTest, FromStartUpThroughTheLoadingScreenToAWonLevelWithTheModulesPopUp) {
    for (const char* tool : {"xvfb-run", "xauth", "xdotool", "xwd", "xwdtopnm", "pnmtopng"})
        if (!OnPath(tool)) GTEST_SKIP() << "needs " << tool << " (scripts/setup)";
    FreshDataDir data;
    data.Open("lg_window_mmo_");
    // A registered module player at module level 5, whose next win reaches the level bar's spot at 5.
    UserData::Load();
    UserInfo::SetMMOLevel(5);
    const int balance = UserInfo::Key();
    MMOUserData::Load();
    MMOUserData& record = MMOUserData::Instance();
    record.SetUsername("builder_kid");
    record.FinishFirstSubmit();
    record.FinishGuide();
    record.FinishMovie();
    FreshDataDir::Reopen();

    const std::filesystem::path pictures = data.Dir() / "pictures", log = data.Dir() / "game.log";
    std::filesystem::create_directories(pictures);
    // The tent over the hero of fixture level 1, in world units.
    const std::string command = fmt::format(
        "env SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "
        "timeout 120 xvfb-run -a -s '-screen 0 540x960x24' '{}' '{}' '{}' '{}' -- --level 1 --resources '{}' "
        "--data-dir '{}' --reward-service http://127.0.0.1:9/ -- -1.7,-2.7 0,-1.3 1.7,-2.7",
        LG_TEST_APP_DIR "/reward_in_window.sh", LG_APP_BINARY, log.string(), pictures.string(),
        LG_TEST_FIXTURES_DIR "/Game", data.Dir().string());
    const int status = std::system(command.c_str());
    const std::string gameLog = ReadFile(log);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the drive failed (" << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << "), game log:\n"
        << gameLog;
    for (const char* stage : {"loading", "bonus", "install", "win"}) {
        const std::filesystem::path picture = pictures / (std::string(stage) + ".png");
        ASSERT_TRUE(std::filesystem::exists(picture)) << stage;
        EXPECT_GT(std::filesystem::file_size(picture), 10000u) << stage << ": a picture of the screen";
        std::filesystem::copy_file(picture, OutputPath(std::string("window_mmo_") + stage + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // What the game saved: the bonus's diamonds and the won level.
    FreshDataDir::Reopen();
    UserData::Load();
    EXPECT_GE(UserInfo::Key(), balance + 55) << "the level bonus was granted";
    EXPECT_LE(UserInfo::Key(), balance + 99) << "once";
    EXPECT_EQ(UserInfo::MMOLevel(), 6);
    data.Close();
}

}  // namespace
}  // namespace lg::test
