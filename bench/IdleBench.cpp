// Idle: the share of a core the game takes in its window at 60 frames per
// second while the player does nothing, on the main screen (its start
// button pulses) and in a still level (level 1 once won, so the hint hand
// no longer moves). `lineguard --frames N` runs in a window under a display
// (scripts/bench uses xvfb-run); the CPU of the game's process (every
// thread, the audio mixer's included, from wait4) over a long run less a
// short one, divided by the wall time between them, leaves start-up out.
// Target: at most 2 % of a core.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "support/BenchGame.h"
#include "support/ChildProcess.h"

namespace lg::bench {
namespace {

// The short run outlasts start-up (the reward module's loading screen, 1 s
// for a returning player, and the scene change's 1 s), so the difference
// is the screen alone.
constexpr int kShortFrames = 180;
constexpr int kLongFrames = 1020;  // 14 s more at 60 per second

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
    auto run = [&](int frames) {
        std::vector<std::string> argv{LG_LINEGUARD, "--frames", std::to_string(frames), "--data-dir", data.string()};
        if (level) argv.insert(argv.end(), {"--level", levelArg});
        return RunChild(argv);
    };
    double share = 0;
    for (auto _ : state) {
        const ChildRun brief = run(kShortFrames), lasting = run(kLongFrames);
        const double wall = lasting.wallMs - brief.wallMs;
        share = wall > 0 ? 100.0 * (lasting.cpuMs - brief.cpuMs) / wall : 0;
        state.counters["wall_s"] = lasting.wallMs / 1000.0;
        state.counters["exit_code"] = lasting.exitCode;
    }
    state.counters["core_percent"] = share;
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
