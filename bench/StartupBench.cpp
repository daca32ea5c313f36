// Start-up to the first frame of the main screen, timed from outside: from
// starting the process to its "ready" line (see StartupChild.cpp). Targets:
// at most 150 ms headless, 300 ms with a window (run under a display:
// scripts/bench uses xvfb-run). The window figure is skipped without one.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "support/BenchGame.h"
#include "support/ChildProcess.h"
#include "support/Samples.h"

namespace lg::bench {
namespace {

void Startup(benchmark::State& state, bool window) {
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const std::filesystem::path data = BenchGame::ScratchFolder(window ? "startup_window" : "startup");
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
BENCHMARK(BM_StartupHeadless)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWindow)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lg::bench

BENCHMARK_MAIN();
