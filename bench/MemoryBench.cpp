// Memory after playing every level (see MemoryChild.cpp), measured in a
// child process: its peak resident size (wait4), and its resident size
// after the first level, played at the start and once more after all the
// others, whose difference is the growth over the campaign (the size after
// the last level is shown too, but another level shows other sprites). Targets: peak at most 60 MB headless, 120 MB with a
// window (run under a display: scripts/bench uses xvfb-run), and no growth
// from level to level.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "support/ChildProcess.h"

namespace lg::bench {
namespace {

void Memory(benchmark::State& state, bool window) {
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    // Memory does not depend on the pacing: frames run unpaced.
    ::setenv("SDL_RENDER_VSYNC", "0", 1);
    ChildRun run;
    for (auto _ : state) run = RunChild({LG_MEMORY_CHILD, window ? "--window" : "--headless"});
    if (run.exitCode != 0) {
        state.SkipWithError(("the child failed (exit " + std::to_string(run.exitCode) + ")").c_str());
        return;
    }
    const double first = ValueAfter(run.output, "first_mb");
    const double last = ValueAfter(run.output, "last_mb");
    const double again = ValueAfter(run.output, "again_mb");
    state.counters["peak_mb"] = run.peakResidentMb;
    state.counters["after_first_mb"] = first;
    state.counters["after_last_mb"] = last;
    state.counters["first_again_mb"] = again;
    // The same level and screen both times: what is left is what the campaign kept.
    state.counters["growth_mb"] = again - first;
    state.counters["levels"] = ValueAfter(run.output, "levels");
    state.counters["lines_kept"] = ValueAfter(run.output, "kept");
}

void BM_MemoryHeadless(benchmark::State& state) { Memory(state, false); }
void BM_MemoryWindow(benchmark::State& state) { Memory(state, true); }
BENCHMARK(BM_MemoryHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lg::bench

BENCHMARK_MAIN();
