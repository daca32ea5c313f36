// Every frame of the campaign, update and drawing together: the autoplay
// plays the 80 levels through the flow (main screen, each level's entry, its
// hint drawn through the input path, the verdict, the win screen, the next
// level) and each frame from the main screen's first on is timed: the
// world's frame with its drawing and the present. Target: no frame over
// 4 ms (judged on the maximum, the 99th percentile beside it).
//
// - BM_CampaignFramesWindow: the window's real drawing path, the SDL
//   renderer at the window's size (run under xvfb-run; skipped without a
//   display).
// - BM_CampaignFramesHeadless: the software device at the design size,
//   drawing every frame as a window would.
//
// Frames are timed in CPU time of the thread, so another process holding
// the core does not count; the wall-clock figures stand beside them. The
// slowest frames are printed with the level then; LG_FRAMES_TRACE=MS prints
// every frame slower than MS as it comes. After each frame the device gets
// the idle time a window paced to 60 frames per second would leave it
// (GameLoop::StepRealTime), outside the timing.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/DataDirectory.h"
#include "Engine/Loop/GameLoop.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Core/Resources.h"
#include "Framework/UI/UIManager.h"
#include "Game/Autoplay/Autoplay.h"
#include "Game/Autoplay/Campaign.h"
#include "Game/Data/UserData.h"
#include "Game/Flow/GameController.h"
#include "support/BenchGame.h"
#include "support/Samples.h"

namespace lg::bench {
namespace {

struct SlowFrame {
    double ms = 0;
    uint64_t frame = 0;
    int level = 0;
};

void CampaignFrames(benchmark::State& state, bool window) {
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Samples cpu, wall;
    std::vector<SlowFrame> slowest;
    int won = 0;
    double held = 0;
    for (auto _ : state) {
        const std::filesystem::path data = BenchGame::ScratchFolder(window ? "campaign_window" : "campaign_frames");
        DataDirectory::Set(data);
        Resources::ClearCache();
        Log::SetMinLevel(LogLevel::Error);
        std::unique_ptr<Platform> platform = MakePlatform(window);
        if (!platform) {
            state.SkipWithError("no window");
            return;
        }
        UserData::Load();
        FreshSdk();
        World world;
        GameLoop loop(world, *platform);
        // Headless draws every frame too, as a window does.
        world.System<RenderSystem>().SetDrawEveryFrame(true);
        Autoplay play(world);
        bool counting = false;
        uint64_t frame = 0, heldBefore = 0;
        play.SetFrameStep([&] {
            bool going = true;
            const Clock::time_point start = Clock::now();
            const double ms = CpuMs([&] { going = loop.Step(GameLoop::kHeadlessDelta); });
            const double wallMs = MillisecondsSince(start);
            // What a window paced to 60 frames per second leaves to idle
            // work after this frame (GameLoop::StepRealTime), untimed.
            loop.RunIdleWork(1.0 / 60 - wallMs / 1000 - GameLoop::kIdleMargin);
            ++frame;
            // Start-up ends with the main screen's first frame; it has its own figures.
            GameController* root = GameController::Instance();
            if (!counting && root && root->GameSceneState() == SceneState::Main && !root->IsChangingScene()) {
                counting = true;
                WaitForSoundsDecodedAhead();
            }
            else if (counting) {
                const uint64_t heldNow = world.System<RenderSystem>().FramesHeld();
                if (const char* trace = std::getenv("LG_FRAMES_TRACE"); trace && (ms > std::atof(trace) || heldNow > heldBefore))
                    fmt::print(stderr, "frame {} level {}: {:.2f} ms{}{}\n", frame, Autoplay::CurrentLevel(), ms,
                               heldNow > heldBefore ? ", held" : "", root->IsChangingScene() ? ", changing scene" : "");
                heldBefore = heldNow;
                cpu.Add(ms);
                wall.Add(wallMs);
                slowest.push_back({ms, frame, Autoplay::CurrentLevel()});
                std::sort(slowest.begin(), slowest.end(), [](auto& a, auto& b) { return a.ms > b.ms; });
                if (slowest.size() > 8) slowest.pop_back();
            }
            return going;
        });
        // LG_CAMPAIGN_LEVELS=FIRST,COUNT plays only those (for a profile).
        int first = 1, count = Campaign::kBasicLevels;
        if (const char* only = std::getenv("LG_CAMPAIGN_LEVELS")) std::sscanf(only, "%d,%d", &first, &count);
        if (first > 1) GameController::StartAtLevel(first);
        const CampaignReport report = Campaign(play).Run(count);
        won = report.WonCount();
        held = double(world.System<RenderSystem>().FramesHeld());
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    for (const SlowFrame& f : slowest) fmt::print("slow frame {} (level {}): {:.2f} ms\n", f.frame, f.level, f.ms);
    cpu.Report(state, "frame");
    wall.Report(state, "wall_frame");
    state.counters["frames"] = double(cpu.Count());
    state.counters["won"] = won;
    // Frames not drawn while what they show was rasterised in the idle time after them.
    state.counters["held"] = held;
}

void BM_CampaignFramesWindow(benchmark::State& state) { CampaignFrames(state, true); }
void BM_CampaignFramesHeadless(benchmark::State& state) { CampaignFrames(state, false); }
BENCHMARK(BM_CampaignFramesWindow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CampaignFramesHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lg::bench

BENCHMARK_MAIN();
