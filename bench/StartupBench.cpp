// Start-up to the first frame of the main screen, timed from outside: from
// starting the process to its "ready" line (see StartupChild.cpp). Targets:
// at most 150 ms headless, 300 ms with a window (run under a display:
// scripts/bench uses xvfb-run). The window figures are skipped without one.
//
// With a window the frames are presented, and with vertical sync each waits
// for the display: the scene change's fade and wait before the main screen
// (1 s of game time) then take 1 s of real time whatever the work. So the
// window figure is taken with vertical sync off (the work), and the paced
// one is shown beside it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "support/BenchGame.h"
#include "support/ChildProcess.h"
#include "support/Samples.h"

namespace lg::bench {
namespace {

void Startup(benchmark::State& state, bool window, bool vsync = false) {
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const std::filesystem::path data = BenchGame::ScratchFolder(window ? "startup_window" : "startup");
    // SDL reads the hint from the environment the child inherits.
    ::setenv("SDL_RENDER_VSYNC", vsync ? "1" : "0", 1);
    Samples ready;
    double frames = 0;
    for (auto _ : state) {
        ChildRun run = RunChild({LG_STARTUP_CHILD, window ? "--window" : "--headless", data.string()}, "ready");
        if (run.readyMs < 0) {
            state.SkipWithError(("the child never showed the main screen (exit " +
                                 std::to_string(run.exitCode) + ")").c_str());
            break;
        }
        ready.Add(run.readyMs);
        frames = ValueAfter(run.output, "frames");
    }
    ready.Report(state, "startup");
    state.counters["frames"] = frames;
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

void BM_StartupHeadless(benchmark::State& state) { Startup(state, false); }
void BM_StartupWindow(benchmark::State& state) { Startup(state, true); }
void BM_StartupWindowPaced(benchmark::State& state) { Startup(state, true, true); }
BENCHMARK(BM_StartupHeadless)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWindow)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWindowPaced)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lg::bench

BENCHMARK_MAIN();
