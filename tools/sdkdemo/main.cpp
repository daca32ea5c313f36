// lg_sdkdemo: the SDK demo screen, a test bench of the SDK front on the
// desktop native SDK, apart from the game (whose start-up it would take
// over). One button per SDK feature; each logs what it did.
//
//   lg_sdkdemo                               # in a window
//   lg_sdkdemo --headless --frames 120       # headless
//   lg_sdkdemo --headless --press-all        # every button once, in order, told
//   lg_sdkdemo --frames 30 --screenshot demo.png   # the window after 30 frames, then ends

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Loop/GameLoop.h"
#include "Engine/NativeSdk/DesktopNativeSdk.h"
#include "Engine/Platform/DataDirectory.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Platform/ScratchDataDir.h"
#include "Engine/Render/RenderSystem.h"
#include "tools/sdkdemo/SdkDemoRun.h"

namespace {
constexpr const char* kScene = "SDKDemo";
constexpr uint64_t kDefaultHeadlessFrames = 120;
/// Frames for the SDK's start-up answers before the first press.
constexpr int kStartFrames = 10;
}  // namespace

int main(int argc, char** argv) {
    using namespace lg;
    CLI::App app{"The SDK demo: one button per SDK feature, on the desktop native SDK."};
    bool headless = false, pressAll = false, verbose = false;
    uint64_t frames = 0;
    std::string screenshot, dataDir, resources;
    app.add_flag("--headless", headless, "Run without a window, 1/60 s per frame");
    app.add_option("--frames", frames, "Headless: frames to run (default 120); window: the frame of --screenshot");
    app.add_flag("--press-all", pressAll, "Press every button once, in order, and print what each did");
    app.add_option("--screenshot", screenshot, "Save a PNG of the screen after --frames, then end");
    app.add_option("--data-dir", dataDir, "Saved state (default: a scratch folder, removed at the end)");
    app.add_option("--resources", resources, "An extra resource root, searched first");
    app.add_flag("--verbose", verbose, "Also print every log line as it is written");
    CLI11_PARSE(app, argc, argv);

    // The demo's lines are debug lines; the SDK's counters go to a scratch
    // folder unless asked, so the game's own are never touched.
    Log::SetMinLevel(verbose || !pressAll ? LogLevel::Debug : LogLevel::Warning);
    ScratchDataDir scratch;
    if (!dataDir.empty()) DataDirectory::Set(dataDir);
    else if (!scratch.Open()) return 1;
    if (!resources.empty()) Resources::PrependRoot(resources);
    std::shared_ptr<DesktopNativeSdk> sdk = DesktopNativeSdk::Install();

    std::unique_ptr<Platform> platform;
    if (!headless) {
        std::string error;
        platform = CreateWindowPlatform("Line Guard SDK demo", error);
        if (!platform) {
            std::fprintf(stderr, "No display (%s); running headless instead.\n", error.c_str());
            headless = true;
        }
    }
    if (!platform) platform = CreateHeadlessPlatform();

    World world;
    GameLoop loop(world, *platform);
    if (!world.LoadSceneNow(kScene)) return 1;

    if (pressAll) {
        // The screen starts the SDK when it appears; its answers come first.
        DemoPress start{"InitSDK", "start", {}};
        {
            LogCapture capture;
            for (int i = 0; i < kStartFrames; ++i) loop.Step(GameLoop::kHeadlessDelta);
            for (const LogCapture::Line& line : capture.Lines()) start.lines.push_back(line.text);
        }
        // A tap goes through the same input path a finger's does.
        std::vector<DemoPress> presses =
            PressEveryButton(world, sdk.get(), [&] { loop.Step(GameLoop::kHeadlessDelta); });
        if (presses.empty()) return 1;
        presses.insert(presses.begin(), std::move(start));
        int index = 0;
        for (const DemoPress& press : presses) {
            fmt::print("{:2} {} ({})\n", index++, press.label, press.button);
            for (const std::string& line : press.lines) fmt::print("     {}\n", line);
            if (press.lines.empty()) fmt::print("     (nothing)\n");
        }
        std::fflush(stdout);
        // The window's own pointer drives the screen again.
        world.System<InputSystem>().SetSource(platform->MakeInputSource());
    }

    int exitCode = 0;
    if (platform->IsHeadless()) {
        if (!pressAll || frames) loop.RunFrames(frames ? frames : kDefaultHeadlessFrames);
        if (!screenshot.empty() && !world.System<RenderSystem>().SaveScreenshot(screenshot)) exitCode = 1;
    } else {
        const uint64_t shotAfter = frames ? frames : 1;
        loop.RunRealTime([&](uint64_t frame) {
            // Saved from the next frame drawn, exactly as shown; then the demo ends.
            if (screenshot.empty()) return true;
            if (frame == shotAfter) world.System<RenderSystem>().RequestScreenshot(screenshot);
            return frame <= shotAfter;
        });
    }
    return exitCode;
}
