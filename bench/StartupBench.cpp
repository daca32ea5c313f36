// Start-up, timed from outside: from starting the process to its "first"
// line (its first frame run, with a window presented) and to its "ready"
// line (the first frame of the main screen; see StartupChild.cpp). Targets:
// headless at most 40 ms to the main screen, with a window at most 60 ms to
// the first presented frame (run under a display: scripts/bench uses
// xvfb-run), each judged on the median and the worst run; headless peak
// resident size at most 18 MB. The window figures are skipped without one.
//
// Before the main screen the reward module's loading screen creeps for 1 s
// (the child is a returning player, whose window start before this one
// left its loading screen's rasters on the disk), then the game runs its scene change: a
// fade-in of 0.5 s, the Main scene loaded, a wait of 0.5 s, then the main
// screen opens as the fade-out starts. So in real time the main screen
// comes at the earliest 2 s after the first frame, whatever the work. The
// paced window runs are the game's own frame loop (real time, paced to 60
// frames per second, with and without vertical sync); their figure is the
// raw time less those designed 2 s, with the raw time beside it. The
// unpaced run steps frames of 1/60 s back to back, so the waits cost only
// their frames' work.
//
// The window runs hold a connection to the display of their own while
// they run, as a desktop session's other clients (its window manager, its
// panel) do. Xvfb with no client left resets itself (its keyboard map
// compiled anew by a program it runs), and a start right after the last
// one's exit waited up to 25 ms for that: a wait of the benchmark's own
// making, which no player's start has.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "support/BenchGame.h"
#include "support/ChildProcess.h"
#include "support/Samples.h"

namespace lg::bench {
namespace {

/// The designed time before the main screen: the module's loading (1 s for
/// a returning player) and the scene change's fade-in and wait (1 s).
constexpr double kDesignedTransitionMs = 2000;

/// A connection to the display of the benchmark's own, for as long as it lives.
struct DisplayHeld {
    explicit DisplayHeld(bool hold) : held(hold && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~DisplayHeld() {
        if (held) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    DisplayHeld(const DisplayHeld&) = delete;
    DisplayHeld& operator=(const DisplayHeld&) = delete;
    const bool held;
};

enum class Mode { Headless, Window, WindowPaced, WindowVsync };

void Startup(benchmark::State& state, Mode mode) {
    const bool window = mode != Mode::Headless;
    const bool paced = mode == Mode::WindowPaced || mode == Mode::WindowVsync;
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const DisplayHeld display(window);
    if (window && !display.held) {
        state.SkipWithError(("no display: " + std::string(SDL_GetError())).c_str());
        return;
    }
    const std::filesystem::path data = BenchGame::ScratchFolder(window ? "startup_window" : "startup");
    // SDL reads the hint from the environment the child inherits.
    ::setenv("SDL_RENDER_VSYNC", mode == Mode::WindowVsync ? "1" : "0", 1);
    const char* how = !window ? "--headless" : paced ? "--window-paced" : "--window";
    // The returning player's save is made once, outside the timed runs.
    if (RunChild({LG_STARTUP_CHILD, "--returning", data.string()}).exitCode != 0) {
        state.SkipWithError("the child could not make a returning player's save");
        return;
    }
    // A returning player has opened the window before: that start, run
    // untimed before the others, leaves the loading screen's rasters in the
    // data folder (and, for a player other than root, X11's parsed compose
    // table). Its own first frame is reported beside them.
    if (window) {
        const ChildRun firstStart = RunChild({LG_STARTUP_CHILD, how, data.string()}, "ready");
        if (firstStart.readyMs < 0) {
            state.SkipWithError("the child's first window start never showed the main screen");
            return;
        }
        state.counters["first_start_first_frame_ms"] = firstStart.firstMs;
    }
    Samples ready, first, cpu;
    double frames = 0, peak = 0;
    for (auto _ : state) {
        ChildRun run = RunChild({LG_STARTUP_CHILD, how, data.string()}, "ready");
        if (run.readyMs < 0) {
            state.SkipWithError(("the child never showed the main screen (exit " +
                                 std::to_string(run.exitCode) + ")").c_str());
            break;
        }
        ready.Add(run.readyMs);
        first.Add(run.firstMs);
        cpu.Add(ValueAfter(run.output, "cpu_ms"));
        frames = ValueAfter(run.output, "frames");
        // The child's own high-water mark; wait4's would be at least this
        // process's size at the fork.
        const double ownKb = ValueAfter(run.output, "peak_kb");
        peak = std::max(peak, ownKb > 0 ? ownKb / 1024.0 : run.peakResidentMb);
    }
    ready.Report(state, "startup");
    first.Report(state, "first_frame");
    cpu.Report(state, "startup_cpu");  // the main thread's CPU time to "ready"
    if (paced) {
        Samples less;
        for (double ms : ready.Values()) less.Add(ms - kDesignedTransitionMs);
        less.Report(state, "startup_less_transition");
    }
    state.counters["frames"] = frames;
    state.counters["peak_mb"] = peak;  // resident, the largest of the runs
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

void BM_StartupHeadless(benchmark::State& state) { Startup(state, Mode::Headless); }
void BM_StartupWindow(benchmark::State& state) { Startup(state, Mode::Window); }
void BM_StartupWindowPaced(benchmark::State& state) { Startup(state, Mode::WindowPaced); }
void BM_StartupWindowVsync(benchmark::State& state) { Startup(state, Mode::WindowVsync); }
BENCHMARK(BM_StartupHeadless)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWindow)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWindowPaced)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWindowVsync)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lg::bench

BENCHMARK_MAIN();
