// Prints the performance table from Google Benchmark JSON files:
// figure | measured | target | ok. Each figure is a counter of one
// benchmark; a skipped benchmark shows why. Exit code 1 when a figure
// misses its target or is missing.
//
//   bench_report results/*.json

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Joins a fixed table of targets to measured counters. ReadResults folds the files named on the
// command line into one map from benchmark function name to Result, and main then walks kFigures
// in order, looking up each row's benchmark and then its counter in that map. Both lookups are by
// exact text, so renaming a benchmark or a counter without changing its row here turns that row
// into "missing" and the exit code into 1. The finished rows are collected before any is printed,
// because the column widths depend on all of them.
struct Figure {
    const char* label;
    const char* benchmark;
    const char* counter;
    double target;  // at most (strictly under, when `strict`)
    const char* unit;
    // Rows that give only five values stay non-strict, so a value equal to the target passes. The
    // two growth rows set it: there exactly 1 MB fails.
    bool strict = false;
};

// The targets: Release, one core. Frame figures are judged on the worst
// case: the 99th percentile and the maximum beside the median.
const Figure kFigures[] = {
    {"frame with any line, every level and line shape: physics + game logic (p99 of the worst level)", "BM_EveryLevelLines", "worst_level_p99_ms", 0.5, "ms"},
    {"the same, the worst frame", "BM_EveryLevelLines", "frame_max_ms", 2, "ms"},
    {"frame: physics + game logic, costliest level, longest line (median)", "BM_HeaviestLevelFrame", "frame_median_ms", 0.5, "ms"},
    {"the same (p99)", "BM_HeaviestLevelFrame", "frame_p99_ms", 0.5, "ms"},
    {"the same (max)", "BM_HeaviestLevelFrame", "frame_max_ms", 2, "ms"},
    {"frame / bare Box2D step of the same bodies (medians)", "BM_HeaviestLevelFrame", "ratio", 1.5, "x"},
    {"level load of the slowest level: read, instantiate, place (median)", "BM_LargestLevelLoad", "load_median_ms", 5, "ms"},
    {"the same (max)", "BM_LargestLevelLoad", "load_max_ms", 5, "ms"},
    {"level load, every asset read anew (median)", "BM_LargestLevelLoad", "cold_load_median_ms", 5, "ms"},
    {"stroke to body: release of the longest stroke (median)", "BM_EndLongestStroke", "release_median_ms", 1, "ms"},
    {"the same (max)", "BM_EndLongestStroke", "release_max_ms", 1, "ms"},
    {"campaign frames, update and drawing, window at its size (p99)", "BM_CampaignFramesWindow", "frame_p99_ms", 4, "ms"},
    {"the same, the worst frame, level entry included", "BM_CampaignFramesWindow", "frame_max_ms", 4, "ms"},
    {"campaign frames, update and drawing, software device at the design size (p99)", "BM_CampaignFramesHeadless", "frame_p99_ms", 4, "ms"},
    {"the same, the worst frame", "BM_CampaignFramesHeadless", "frame_max_ms", 4, "ms"},
    {"draw a frame of the costliest level with the in-level screen (median)", "BM_HeaviestLevelDraw", "draw_median_ms", 4, "ms"},
    {"the same (max)", "BM_HeaviestLevelDraw", "draw_max_ms", 4, "ms"},
    {"idle: a core's share on the main screen, window, 60 fps (12 s, the worst of 3 runs)", "BM_IdleMainScreen", "core_percent", 2, "%"},
    {"idle: a core's share in a still level, window, 60 fps (its dearer part: 7 s calm, 11 s hint pulsing; worst of 3 runs)", "BM_IdleStillLevel", "core_percent", 2, "%"},
    {"start-up to the main screen's first frame, headless (median)", "BM_StartupHeadless", "startup_median_ms", 40, "ms"},
    {"the same (max)", "BM_StartupHeadless", "startup_max_ms", 40, "ms"},
    {"start-up to the first presented frame, window (median)", "BM_StartupWindowPaced", "first_frame_median_ms", 60, "ms"},
    {"the same (max)", "BM_StartupWindowPaced", "first_frame_max_ms", 60, "ms"},
    {"start-up to the main screen's first frame less the designed 2 s (module loading, scene change), window, no vsync (median)", "BM_StartupWindowPaced", "startup_less_transition_median_ms", 300, "ms"},
    {"the same, raw (median)", "BM_StartupWindowPaced", "startup_median_ms", 2300, "ms"},
    {"start-up to the main screen's first frame less the designed 2 s (module loading, scene change), window, vsync (median)", "BM_StartupWindowVsync", "startup_less_transition_median_ms", 300, "ms"},
    {"the same, raw (median)", "BM_StartupWindowVsync", "startup_median_ms", 2300, "ms"},
    {"start-up to the main screen's first frame, window, frames back to back (median)", "BM_StartupWindow", "startup_median_ms", 300, "ms"},
    {"campaign: autoplay of every level, CPU", "BM_CampaignAutoplay", "cpu_s", 10, "s"},
    {"campaign: autoplay wins every level (exit code)", "BM_CampaignAutoplay", "exit_code", 0, ""},
    {"peak resident size at start-up, headless (main screen)", "BM_StartupHeadless", "peak_mb", 18, "MB"},
    {"peak resident size after every level, headless", "BM_MemoryHeadless", "peak_mb", 60, "MB"},
    {"peak resident size after every level, window", "BM_MemoryWindow", "peak_mb", 120, "MB"},
    {"growth over the campaign: the first level again after every level, headless", "BM_MemoryHeadless", "growth_mb", 1, "MB", true},
    {"growth over the campaign: the first level again after every level, window", "BM_MemoryWindow", "growth_mb", 1, "MB", true},
    {"reward service on loopback: login round trip (median)", "BM_RewardRoundTrips", "login_median_ms", 5, "ms"},
    {"the same (p99)", "BM_RewardRoundTrips", "login_p99_ms", 5, "ms"},
    {"reward service on loopback: level report round trip (median)", "BM_RewardRoundTrips", "level_median_ms", 5, "ms"},
    {"the same (p99)", "BM_RewardRoundTrips", "level_p99_ms", 5, "ms"},
    {"reward service on loopback: whole-save upload round trip (median)", "BM_RewardRoundTrips", "upload_median_ms", 5, "ms"},
    {"the same (p99)", "BM_RewardRoundTrips", "upload_p99_ms", 5, "ms"},
    {"reward client's cost per frame, nothing in flight (p99 of batches)", "BM_RewardClientIdleFrame", "idle_p99_us", 1, "us"},
    {"the same (worst batch)", "BM_RewardClientIdleFrame", "idle_max_us", 1, "us"},
};

struct Result {
    std::map<std::string, double> counters;
    std::string label;
    // Empty means not skipped; main tests just that.
    std::string skipped;  // the error message of a skipped run
};

/// Every benchmark's counters by name, from the files.
std::map<std::string, Result> ReadResults(int argc, char** argv) {
    std::map<std::string, Result> results;
    // Starts past the program's name. With no files the map stays empty, every figure is "missing"
    // and the exit code is 1.
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i]);
        // The last argument turns parse exceptions off: bad JSON, or a file that did not open,
        // comes back as a discarded value for the check below.
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.contains("benchmarks")) {
            fmt::print(stderr, "bench_report: {} is no benchmark output\n", argv[i]);
            // One unusable file does not stop the report; figures found in no other file show as
            // missing.
            continue;
        }
        for (const nlohmann::json& b : doc["benchmarks"]) {
            // "BM_Name/iterations:6": the function's name is the key.
            std::string name = b.value("run_name", b.value("name", ""));
            // Without a slash, find gives npos and the whole name is kept. Runs with the same
            // function name, within a file or across files, share one Result: later counters and
            // labels replace earlier ones.
            Result& r = results[name.substr(0, name.find('/'))];
            // Set but not cleared by later runs, so one skipped run marks the benchmark as skipped
            // even if another of its runs succeeded.
            if (b.value("error_occurred", false)) r.skipped = b.value("error_message", "skipped");
            r.label = b.value("label", "");
            // Google Benchmark writes user counters as plain fields beside its own, such as
            // iterations, so every numeric field is stored and strings and booleans are passed
            // over.
            for (const auto& [key, value] : b.items())
                if (value.is_number()) r.counters[key] = value.get<double>();
        }
    }
    return results;
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string, Result> results = ReadResults(argc, argv);
    std::vector<std::vector<std::string>> rows{{"figure", "measured", "target", "ok"}};
    bool allOk = true;
    for (const Figure& f : kFigures) {
        // These defaults stand when neither branch below applies: the benchmark is absent, or it
        // ran without this counter.
        std::string measured = "missing", ok = "no";
        auto it = results.find(f.benchmark);
        // Tested before the counters, so a skip message wins over any numbers stored for the same
        // benchmark.
        if (it != results.end() && !it->second.skipped.empty()) {
            measured = "skipped: " + it->second.skipped;
            ok = "-";
        } else if (it != results.end() && it->second.counters.count(f.counter)) {
            // The map is const, so at() is used; the count() above guarantees that the key exists.
            const double value = it->second.counters.at(f.counter);
            // Three significant digits, for display only: 0.5004 prints as 0.5, and 2312 as
            // 2.31e+03.
            measured = fmt::format("{:.3g} {}", value, f.unit);
            if (!it->second.label.empty()) measured += " (" + it->second.label + ")";
            // Compares the unrounded value, so 0.5004 against a target of 0.5 prints "0.5 ms" and
            // still gets "no".
            ok = (f.strict ? value < f.target : value <= f.target) ? "yes" : "no";
        }
        // The "-" of a skipped figure counts here too, so a skipped benchmark also makes the exit
        // code 1.
        if (ok != "yes") allOk = false;
        rows.push_back({f.label, measured, fmt::format("{} {:g} {}", f.strict ? "<" : "<=", f.target, f.unit), ok});
    }
    // One entry per column. Each row must have exactly these four cells, since the loops below
    // index both by the same counter.
    std::vector<size_t> width(4, 0);
    for (const auto& row : rows)
        for (size_t c = 0; c < row.size(); ++c) width[c] = std::max(width[c], row[c].size());
    for (size_t r = 0; r < rows.size(); ++r) {
        std::string line = "|";
        // The inner braces take the width from the second argument. In a column 3 wide, "ok" is
        // padded to " ok  |".
        for (size_t c = 0; c < rows[r].size(); ++c) line += fmt::format(" {:<{}} |", rows[r][c], width[c]);
        fmt::print("{}\n", line);
        // Row 0 is the header, and the rule under it makes the output a Markdown table.
        if (r == 0) {
            std::string rule = "|";
            // The extra 2 covers the spaces on both sides of a cell: a column 3 wide gets five
            // dashes, which keeps the bars aligned.
            for (size_t c = 0; c < width.size(); ++c) rule += std::string(width[c] + 2, '-') + "|";
            fmt::print("{}\n", rule);
        }
    }
    return allOk ? 0 : 1;
}
