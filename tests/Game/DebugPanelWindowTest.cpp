// The debug panel in the game's real window under a virtual X server: the
// test runs itself again under xvfb-run, and that run starts the game in a
// level, opens the panel with its key, clicks the level jump's "+" with the
// real pointer (xdotool), checks that the next level is loaded and that the
// panel is on the screen, and saves tests/output/debug_panel_window.png.
// Skipped where xvfb-run or xdotool is not installed.

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/World.h"
#include "Engine/DebugPanel/DebugOptions.h"
#include "Engine/DebugPanel/DebugPanel.h"
#include "Engine/Loop/GameLoop.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/RenderSystem.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "Game/Flow/GameController.h"
#include "Game/Level/BasicLevelLogic.h"
#include "SDK/SROptions.h"
#include "support/FreshDataDir.h"
#include "support/GameFixture.h"
#include "support/RenderFixture.h"
#include "support/SdkStandIn.h"

namespace lg::test {
namespace {

constexpr const char* kChildFlag = "LG_DEBUG_PANEL_WINDOW_RUN";
constexpr const char* kPicture = "debug_panel_window.png";

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

bool Xdotool(const std::string& args) {
    return std::system(("xdotool search --sync --name 'Line Guard' " + args + " > /dev/null 2>&1").c_str()) == 0;
}

/// The run inside the X server.
void JumpThroughThePanel() {
    FreshDataDir data;
    data.Open("lg_debug_panel_");
    Resources::SetRoots({GameFixtureRoot(), LG_RESOURCES_DIR, std::string(LG_GENERATED_DIR) + "/Resources"});
    Layers::ResetDefaults();
    ResetGameStatics();
    SdkStandIn::Install();
    UserData::Load();
    DebugOptions::SetEnabled(true);
    SROptions::Install();

    std::string error;
    std::unique_ptr<Platform> platform = CreateWindowPlatform("Line Guard", error);
    ASSERT_TRUE(platform) << error;
    ASSERT_TRUE(DebugPanel::Attached());
    World world;
    GameLoop loop(world, *platform);
    GameController::StartAtLevel(3);
    ASSERT_TRUE(world.LoadSceneNow("Start"));
    auto levelIs = [](int id) {
        BasicLevelLogic* runner = BasicLevelLogic::Instance();
        return runner && runner->curLvID == id && runner->levelObject;
    };
    for (int i = 0; i < 300 && !levelIs(100003); ++i) ASSERT_TRUE(loop.StepRealTime());
    ASSERT_TRUE(levelIs(100003));

    // The key opens the panel.
    ASSERT_TRUE(Xdotool("windowfocus --sync %1 key F1"));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(loop.StepRealTime());
    ASSERT_TRUE(DebugPanel::IsOpen()) << "F1 opens the panel";
    std::optional<Rect> plus = DebugPanel::ControlRect(std::string(SROptions::kLevelJumpLabel) + " +");
    ASSERT_TRUE(plus);

    // The real pointer on the level jump's "+".
    const Vec2 at = plus->Center();
    ASSERT_TRUE(Xdotool(fmt::format("mousemove --window %1 {} {} click 1", int(at.x), int(at.y))));
    for (int i = 0; i < 20 && !levelIs(100004); ++i) ASSERT_TRUE(loop.StepRealTime());
    EXPECT_TRUE(levelIs(100004)) << "the jump loaded level 4";
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv, 4);
    EXPECT_EQ(SROptions::GetLevelJump(), 4);

    for (int i = 0; i < 5; ++i) ASSERT_TRUE(loop.StepRealTime());
    world.System<RenderSystem>().RequestScreenshot(OutputPath(kPicture));
    ASSERT_TRUE(loop.StepRealTime());
    PixelImage open = world.System<RenderSystem>().Capture();
    DebugPanel::SetOpen(false);
    PixelImage closed = world.System<RenderSystem>().Capture();
    ASSERT_FALSE(open.Empty() || closed.Empty());
    // Inside the panel's padding, left of the level jump's label: the panel's
    // dark background while it is open, the game once it is closed.
    std::optional<Rect> label = DebugPanel::ControlRect(SROptions::kLevelJumpLabel);
    ASSERT_TRUE(label);
    const int px = int(label->x) - 4, py = int(label->Center().y);
    const Color withPanel = open.At(px, py), without = closed.At(px, py);
    EXPECT_LT(withPanel.r + withPanel.g + withPanel.b, 0.5f) << Describe(withPanel);
    EXPECT_FALSE(Near(withPanel, without, 0.15f)) << Describe(withPanel) << " vs " << Describe(without);
    DebugOptions::Clear();
    DebugOptions::SetEnabled(false);
    SdkStandIn::Uninstall();
    ResetGameStatics();
}

TEST(DebugPanelWindowTest, TheKeyOpensThePanelAndItsLevelJumpLoadsTheLevel) {
    if (std::getenv(kChildFlag)) {
        JumpThroughThePanel();
        return;
    }
    if (!OnPath("xvfb-run") || !OnPath("xauth") || !OnPath("xdotool"))
        GTEST_SKIP() << "needs xvfb-run, xauth and xdotool (scripts/setup)";
    std::filesystem::remove(OutputPath(kPicture));
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // As in the ad panel's window test: the X libraries keep allocations to the end.
    const std::string command = fmt::format(
        "env {}=1 ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "
        "timeout 90 xvfb-run -a -s '-screen 0 800x800x24' '{}' --gtest_filter=DebugPanelWindowTest.* > {} 2>&1",
        kChildFlag, self, OutputPath("debug_panel_window.log"));
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the window run failed (" << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << "); see "
        << OutputPath("debug_panel_window.log");
    EXPECT_TRUE(std::filesystem::exists(OutputPath(kPicture)));
}

}  // namespace
}  // namespace lg::test
