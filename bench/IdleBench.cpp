// Idle: the share of a core the game takes in its window at 60 frames per
// second while the player does nothing, on the main screen (its start
// button pulses) and in a still level (level 1 once won, so the hint hand
// no longer moves). `lineguard --frames N` runs in a window under a display
// (scripts/bench uses xvfb-run). The bench reads the CPU clock of the
// game's process (every thread, the audio mixer's and those that ended
// included) once a second while it runs, and divides the CPU time between
// the first reading after start-up and the last before the exit by the
// wall time between them, so neither start-up nor exit is in it. The
// figure is the worst of several runs; the best run and the worst single
// second are shown beside it. Target: at most 2 % of a core.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "support/BenchGame.h"
#include "support/ChildProcess.h"

namespace lg::bench {
namespace {

// The steady window starts after start-up (the reward module's loading
// screen, 1 s for a returning player, the scene change's 1 s, and the
// screen's sprites made at their exact sizes once shown for 20 frames, over
// by about 2.8 s) with a second to spare for a slow start, and ends a
// second before the last frame, so it is the screen alone: 12 s.
constexpr int kFrames = 1020;  // 17 s at 60 per second
constexpr double kWindowStartMs = 4000, kWindowEndMs = 16000, kSampleEveryMs = 1000;
constexpr int kRuns = 3;

void Idle(benchmark::State& state, int level) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const std::filesystem::path data = BenchGame::ScratchFolder(level ? "idle_level" : "idle_main");
    const std::string levelArg = std::to_string(level);
    // A returning player: the first start's long loading screen (10 s) is
    // over, as the start-up bench has it.
    if (RunChild({LG_LINEGUARD, "--headless", "--frames", "900", "--data-dir", data.string()}).exitCode != 0) {
        state.SkipWithError("the game did not start");
        return;
    }
    if (level) {
        // Won once, the level shows no moving hint hand.
        ChildRun won = RunChild({LG_LINEGUARD, "--headless", "--autoplay", "--level", levelArg, "--data-dir",
                                 data.string()});
        if (won.exitCode != 0) {
            state.SkipWithError("the level was not won by its hint");
            return;
        }
    }
    std::vector<std::string> argv{LG_LINEGUARD, "--frames", std::to_string(kFrames), "--data-dir", data.string()};
    if (level) argv.insert(argv.end(), {"--level", levelArg});
    std::vector<double> sampleAt;
    for (double at = kWindowStartMs; at <= kWindowEndMs; at += kSampleEveryMs) sampleAt.push_back(at);
    auto percent = [](const CpuSample& from, const CpuSample& to) {
        const double wall = to.wallMs - from.wallMs;
        return wall > 0 ? 100.0 * (to.cpuMs - from.cpuMs) / wall : 0;
    };
    double worstRun = 0, bestRun = 100, worstSecond = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRuns; ++i) {
            const ChildRun run = RunChild(argv, "", "", sampleAt);
            state.counters["exit_code"] = run.exitCode;
            state.counters["wall_s"] = run.wallMs / 1000.0;
            // A run that ended early has no whole window: it cannot be judged.
            if (run.exitCode != 0 || run.samples.size() != sampleAt.size()) {
                state.SkipWithError("the game ended before the window was over");
                return;
            }
            const double share = percent(run.samples.front(), run.samples.back());
            worstRun = std::max(worstRun, share);
            bestRun = std::min(bestRun, share);
            for (size_t s = 1; s < run.samples.size(); ++s)
                worstSecond = std::max(worstSecond, percent(run.samples[s - 1], run.samples[s]));
        }
    }
    state.counters["core_percent"] = worstRun;
    state.counters["core_percent_best_run"] = bestRun;
    state.counters["core_percent_worst_second"] = worstSecond;
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

void BM_IdleMainScreen(benchmark::State& state) { Idle(state, 0); }
void BM_IdleStillLevel(benchmark::State& state) { Idle(state, 1); }
BENCHMARK(BM_IdleMainScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleStillLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lg::bench

BENCHMARK_MAIN();
