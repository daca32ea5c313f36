// The campaign: `lineguard --headless --autoplay` plays all the levels, and
// the CPU time it used (user and system, from wait4) is the figure. Target:
// at most 10 s, and the exit code 0 (every level won). Skipped while lineguard has no --autoplay.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "support/BenchGame.h"
#include "support/ChildProcess.h"

namespace lg::bench {
namespace {

void BM_CampaignAutoplay(benchmark::State& state) {
    const ChildRun help = RunChild({LG_LINEGUARD, "--help"});
    if (help.output.find("--autoplay") == std::string::npos) {
        state.SkipWithError("lineguard has no --autoplay");
        return;
    }
    const std::filesystem::path data = BenchGame::ScratchFolder("campaign");
    ChildRun run;
    for (auto _ : state) {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
        std::filesystem::create_directories(data);
        run = RunChild({LG_LINEGUARD, "--headless", "--autoplay", "--data-dir", data.string()});
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    state.counters["cpu_s"] = run.cpuMs / 1000.0;
    state.counters["wall_s"] = run.wallMs / 1000.0;
    state.counters["peak_mb"] = run.peakResidentMb;
    // Judged too: 0 only when every level was won.
    state.counters["exit_code"] = run.exitCode;
}
BENCHMARK(BM_CampaignAutoplay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lg::bench

BENCHMARK_MAIN();
