// lg_sdkdemo on the desktop native SDK: every button pressed once through
// the real input path (headless, in-process), the program's --press-all
// report, and the demo in a real window under xvfb-run with a screenshot
// (tests/output/sdkdemo_window.png; skipped where xvfb-run is missing).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

#include "Engine/Core/World.h"
#include "Engine/Loop/GameLoop.h"
#include "Engine/NativeSdk/DesktopNativeSdk.h"
#include "Engine/Platform/Platform.h"
#include "Engine/RenderBackend/RenderDevice.h"
#include "SDK/ORVSDKManager.h"
#include "support/FreshDataDir.h"
#include "support/WorldFixture.h"
#include "tools/sdkdemo/SdkDemoRun.h"

namespace lg::test {
namespace {

// Ends every line with a newline, so one find can search all that a press said; no lines give an
// empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST(SdkDemoTest, EveryButtonPressedOnceDoesWhatItSays) {
    UseTestResources();
    FreshDataDir data;
    data.Open("lg_sdkdemo_run_");
    ORVSDKManager::ResetInstanceForTests();
    auto sdk = DesktopNativeSdk::Install();
    std::unique_ptr<Platform> platform = CreateHeadlessPlatform();
    {
        // The inner scope destroys loop and then world before the manager is reset and the native
        // runtime uninstalled below, so their teardown still has sdk and platform alive.
        World world;
        GameLoop loop(world, *platform);
        ASSERT_TRUE(world.LoadSceneNow("SDKDemo"));
        for (int i = 0; i < 5; ++i) loop.Step(GameLoop::kHeadlessDelta);
        // PressEveryButton gets the frame step as a callback, so the frames it asks for run
        // through this same loop and not through a second clock.
        const std::vector<DemoPress> presses =
            PressEveryButton(world, sdk.get(), [&] { loop.Step(GameLoop::kHeadlessDelta); });
        // Must be an ASSERT: it ends the test on a wrong count, before presses.front() below could
        // read an empty vector.
        ASSERT_EQ(presses.size(), 27u);
        for (const DemoPress& p : presses) EXPECT_FALSE(p.lines.empty()) << p.button << " did nothing";
        // Finds the first press of a button by its handler name. The fallback text contains none
        // of the strings searched for below, so a renamed handler fails its check.
        auto said = [&](const char* button) {
            for (const DemoPress& p : presses)
                if (p.button == button) return Joined(p.lines);
            return std::string("no such button");
        };
        EXPECT_NE(said("OnButton_ShowRewardAd").find("SDK demo: rewarded ad paid: true"), std::string::npos)
            << "the simulated ad ran to its end and paid";
        EXPECT_NE(said("OnButton_ShowBanner").find("showBannerAd(i32:2)"), std::string::npos);
        EXPECT_NE(said("OnShowNativeAd").find("showNativeAd(text:, f32:30, f32:870, f32:660, f32:150)"),
                  std::string::npos);
        EXPECT_NE(said("OnButton_GetConfigStr").find("SDK demo: answer: 1,2,3"), std::string::npos);
        EXPECT_NE(said("OnButton_GetChannel").find("SDK demo: the channel is None"), std::string::npos);
        EXPECT_EQ(presses.front().label, "Init");
        EXPECT_FALSE(sdk->AdShowing());
    }
    // The process-wide state is cleared while sdk and platform still exist; data.Close comes last
    // because it deletes the folder.
    ORVSDKManager::ResetInstanceForTests();
    NativeRuntime::Install(nullptr);
    data.Close();
}

// What one run of the program printed on standard output and how it ended; exitCode stays -1 when
// the pipe could not be opened.
struct DemoRun {
    std::string out;
    int exitCode = -1;
};

// Runs the binary through the shell. The prefix goes directly before the binary's path, so it must
// end in a space; stderr is dropped and never reaches out.
DemoRun Demo(const std::string& args, const std::string& prefix = "") {
    const std::string command = prefix + LG_SDKDEMO_BINARY + " " + args + " 2>/dev/null";
    DemoRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // Reads until end of file before pclose, so a long report cannot block the child on a full
    // pipe.
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = pclose(pipe);
    // WEXITSTATUS has a meaning only after a normal exit; a run ended by a signal becomes -1 and
    // fails the checks for 0.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(SdkDemoTest, TheProgramPressesEveryButtonHeadlessAndTellsWhatEachDid) {
    const DemoRun run = Demo("--headless --press-all");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // rfind with start position 0 can match only at the very beginning, which makes this a prefix
    // test.
    EXPECT_EQ(run.out.rfind(" 0 start (InitSDK)\n", 0), 0u) << run.out.substr(0, 200);
    EXPECT_NE(run.out.find(" 1 Init (OnButton_Init)\n     SDK demo: init pressed\n"), std::string::npos);
    // Start-up is entry 0, so the last number, 27, agrees with the count of presses in the test
    // above.
    EXPECT_NE(run.out.find("27 Local push (OnButton_OpenLocalPush)\n"), std::string::npos);
    EXPECT_NE(run.out.find("SDK demo: rewarded ad paid: true"), std::string::npos);
    EXPECT_EQ(run.out.find("(nothing)"), std::string::npos) << "every press did something";
    EXPECT_EQ(Demo("--headless --frames 30").exitCode, 0);
    EXPECT_NE(Demo("--frames x").exitCode, 0) << "a bad option is refused";
}

TEST(SdkDemoTest, TheDemoInAWindow) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    const std::filesystem::path shot = std::filesystem::path(LG_TEST_OUTPUT_DIR) / "sdkdemo_window.png";
    // Removes the picture of an earlier run, which would otherwise satisfy the exists check below
    // even if this run wrote nothing.
    std::filesystem::remove(shot);
    // The window's own run, on X inside the virtual server. The X and D-Bus
    // libraries keep memory to the end, which the leak checker would list.
    const DemoRun run = Demo("--press-all --frames 20 --screenshot " + shot.string(),
                             "env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software "
                             "SDL_AUDIODRIVER=dummy xvfb-run -a ");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u) << "a screen, not a blank";
    EXPECT_NE(run.out.find("SDK demo: rewarded ad paid: true"), std::string::npos);
}

}  // namespace
}  // namespace lg::test
