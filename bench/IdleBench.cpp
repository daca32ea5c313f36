// Idle: the share of a core the game takes in its window at 60 frames per
// second while the player does nothing, on the main screen (its start
// button pulses) and in a still level (level 1 once won, so the hint hand
// no longer moves). `lineguard --frames N` runs in a window under a display
// (scripts/bench uses xvfb-run). The bench reads the CPU clock of the
// game's process (every thread, the audio mixer's and those that ended
// included) once a second while it runs, and divides the CPU time between
// the readings that bound a steady part of the run by the wall time between
// them, so neither start-up nor exit is in it. The figure is the dearest
// part of the worst of several runs; the best run and the worst single
// second are shown beside it. Target: at most 2 % of a core.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/BenchGame.h"
#include "support/ChildProcess.h"

namespace lg::bench {
namespace {

// A stretch of a run judged on its own, in wall time since the start.
struct Part {
    const char* name;
    double fromMs, toMs;
};

// The steady stretches start after start-up (the reward module's loading
// screen, 1 s for a returning player, the scene change's 1 s, and the
// screen's sprites made at their exact sizes once shown for 20 frames, over
// by about 2.8 s) with a second to spare for a slow start, and end a second
// before the last frame, so they hold the screen alone. In a level the hint
// button starts to pulse after ten seconds (at about 12 s) and then pulses
// for as long as the player waits: the part before it and the part after
// are judged apart, so the figure is the dearer one.
constexpr int kMainFrames = 1020;   // 17 s at 60 per second
constexpr int kLevelFrames = 1500;  // 25 s
constexpr Part kMainParts[] = {{"steady", 4000, 16000}};
constexpr Part kLevelParts[] = {{"calm", 4000, 11000}, {"hint_pulsing", 13000, 24000}};
constexpr double kSampleEveryMs = 1000;
constexpr int kRuns = 3;

template <size_t N>
void Idle(benchmark::State& state, int level, int frames, const Part (&parts)[N]) {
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
    std::vector<std::string> argv{LG_LINEGUARD, "--frames", std::to_string(frames), "--data-dir", data.string()};
    if (level) argv.insert(argv.end(), {"--level", levelArg});
    // Readings once a second over all the parts; each part starts and ends on one.
    const double firstMs = parts[0].fromMs;
    std::vector<double> sampleAt;
    for (double at = firstMs; at <= parts[N - 1].toMs; at += kSampleEveryMs) sampleAt.push_back(at);
    auto at = [&](double ms) { return size_t((ms - firstMs) / kSampleEveryMs + 0.5); };
    auto percent = [](const CpuSample& from, const CpuSample& to) {
        const double wall = to.wallMs - from.wallMs;
        return wall > 0 ? 100.0 * (to.cpuMs - from.cpuMs) / wall : 0;
    };
    double worst = 0, best = 100, worstSecond = 0;
    double partWorst[N] = {};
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
            double dearest = 0;  // this run's dearer part
            for (size_t p = 0; p < N; ++p) {
                const size_t from = at(parts[p].fromMs), to = at(parts[p].toMs);
                const double share = percent(run.samples[from], run.samples[to]);
                partWorst[p] = std::max(partWorst[p], share);
                dearest = std::max(dearest, share);
                for (size_t s = from + 1; s <= to; ++s)
                    worstSecond = std::max(worstSecond, percent(run.samples[s - 1], run.samples[s]));
            }
            worst = std::max(worst, dearest);
            best = std::min(best, dearest);
        }
    }
    state.counters["core_percent"] = worst;
    state.counters["core_percent_best_run"] = best;
    state.counters["core_percent_worst_second"] = worstSecond;
    for (size_t p = 0; p < N; ++p) state.counters[std::string(parts[p].name) + "_percent"] = partWorst[p];
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

void BM_IdleMainScreen(benchmark::State& state) { Idle(state, 0, kMainFrames, kMainParts); }
void BM_IdleStillLevel(benchmark::State& state) { Idle(state, 1, kLevelFrames, kLevelParts); }
BENCHMARK(BM_IdleMainScreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdleStillLevel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lg::bench

BENCHMARK_MAIN();
