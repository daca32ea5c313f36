// The desktop native SDK's rewarded ad in a real window under a virtual X
// server: the test runs itself again under xvfb-run, and that run opens the
// game window, shows the ad through the bridge, checks the pixels and saves
// a screenshot (tests/output/rewarded_ad_window.png). Skipped where
// xvfb-run is not installed.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

#include "Engine/Core/World.h"
#include "Engine/NativeSdk/DesktopNativeSdk.h"
#include "Engine/Loop/GameLoop.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Render/RenderSystem.h"
#include "SDK/Bridge/ORVNativeInterface.h"
#include "SDK/Bridge/ORVSDKCallback.h"
#include "support/RenderFixture.h"

namespace lg::test {
namespace {

constexpr const char* kChildFlag = "LG_AD_WINDOW_RUN";
constexpr const char* kPicture = "rewarded_ad_window.png";

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

/// The run inside the X server: the window, the ad, the pixels, the picture.
void ShowTheAdInAWindow() {
    UseTestResources();
    std::string error;
    std::unique_ptr<Platform> platform = CreateWindowPlatform("Line Guard", error);
    ASSERT_TRUE(platform) << error;
    World world;
    GameLoop loop(world, *platform);
    DesktopNativeSdk::Install();
    ORVNativeInterface::ResetForTests();
    ORVNativeInterface* bridge = ORVNativeInterface::Instance();
    bool started = false;
    bridge->Init([&] { started = true; });
    ASSERT_TRUE(loop.StepRealTime());
    ASSERT_TRUE(started);
    bridge->showRewardAd("RV_Get_Gems", -1);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(loop.StepRealTime());

    // The window is half the design size: the panel's close button sits 150
    // pixels below the centre, the panel's blank band above its text.
    PixelImage shot = world.System<RenderSystem>().Capture();
    ASSERT_FALSE(shot.Empty());
    const int cx = shot.width / 2, cy = shot.height / 2;
    EXPECT_TRUE(Near(shot.At(cx - 60, cy + 150), Color(0.98f, 0.72f, 0.16f), 0.08f))
        << "close button " << Describe(shot.At(cx - 60, cy + 150));
    EXPECT_TRUE(Near(shot.At(cx - 130, cy - 120), Color(0.96f, 0.96f, 0.98f), 0.08f))
        << "panel " << Describe(shot.At(cx - 130, cy - 120));
    EXPECT_LT(shot.At(4, 4).r + shot.At(4, 4).g + shot.At(4, 4).b, 0.4f) << "the backdrop covers the game";
    world.System<RenderSystem>().RequestScreenshot(OutputPath(kPicture));
    ASSERT_TRUE(loop.StepRealTime());
    EXPECT_TRUE(std::filesystem::exists(OutputPath(kPicture)));
    ORVNativeInterface::ResetForTests();
    NativeRuntime::Install(nullptr);
    ORVSDKCallback::ResetForTests();
}

TEST(AdPanelWindowTest, TheRewardedPanelShowsInTheGameWindow) {
    if (std::getenv(kChildFlag)) {
        ShowTheAdInAWindow();
        return;
    }
    if (!OnPath("xvfb-run") || !OnPath("xauth")) GTEST_SKIP() << "needs xvfb-run and xauth (scripts/setup)";
    std::filesystem::remove(OutputPath(kPicture));
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The X and D-Bus client libraries keep allocations to the end of the
    // process, which a sanitizer build would report as leaks of the run;
    // the same code runs headless, leak-checked, in the other SDK tests.
    const std::string command = fmt::format(
        "env {}=1 ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "
        "timeout 60 xvfb-run -a -s '-screen 0 800x800x24' '{}' --gtest_filter=AdPanelWindowTest.* > /dev/null 2>&1",
        kChildFlag, self);
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the window run failed (" << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";
    EXPECT_TRUE(std::filesystem::exists(OutputPath(kPicture)));
}

}  // namespace
}  // namespace lg::test
