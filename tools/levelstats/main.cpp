// lg_levelstats: how each Basic level plays for a new player, through the
// whole game headless: no stroke, the hint, the hint drawn a little off in
// eight directions, the hint drawn late (every 5 frames up to 180 after the
// level appears), and many careless strokes of a seeded set. Prints a
// table per level and the mean of each block of ten; draws the difficulty
// curve as a PNG; with --check, exits with 1 when a level breaks a limit of
// the curriculum (docs/campaign.md).
//
//   lg_levelstats                                  # every level, 500 strokes each
//   lg_levelstats --level 12 --strokes 100
//   lg_levelstats --curve curve.png --json rows.json --check

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Platform/ScratchDataDir.h"
#include "Game/Data/UserInfoSettings.h"
#include "tools/hintfinder/PlayOptions.h"
#include "tools/levelstats/DifficultyCurve.h"
#include "tools/levelstats/LevelStats.h"
#include "tools/levelstats/LevelWorkers.h"
#include "tools/levelstats/StatsReport.h"

int main(int argc, char** argv) {
    using namespace lg;
    using namespace lg::levelstats;
    CLI::App app{"Measures how each level plays for a new player and draws the difficulty curve."};
    StatsOptions options;
    int level = 0, first = 1, last = UserInfoSettings::kBasicLevelCount, jobs = 5;
    std::string curve, json;
    bool check = false;
    app.add_option("--level", level, "Measure only this level")->check(CLI::PositiveNumber);
    app.add_option("--first", first, "The first level measured")->check(CLI::PositiveNumber);
    app.add_option("--last", last, "The last level measured")->check(CLI::PositiveNumber);
    app.add_option("--strokes", options.strokes, "Careless strokes that give a line, per level (0: the hint alone)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "The seed of the careless strokes");
    app.add_option("--shift", options.shift, "How far the hint is drawn off, in world units");
    app.add_option("--late-step", options.lateStep, "The hint is drawn late every this many frames")
        ->check(CLI::PositiveNumber);
    app.add_option("--late-last", options.lateLastFrame, "The latest frame after the level appears the hint is drawn at")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--jobs", jobs, "Levels measured at once, each in its own process")->check(CLI::Range(1, 64));
    app.add_option("--curve", curve, "Write the difficulty curve to this PNG file");
    app.add_option("--json", json, "Write every row, with the winning strokes, to this JSON file");
    app.add_flag("--check", check, "Exit with 1 when a level breaks a limit of the curriculum");
    hintfinder::PlayOptions play;
    play.AddTo(app);
    CLI11_PARSE(app, argc, argv);
    play.Apply();
    if (level) first = last = level;
    std::vector<int> levels;
    for (int n = first; n <= last; ++n) levels.push_back(n);

    const std::vector<LevelStatsRow> rows = MeasureInWorkers(levels, jobs, [&](int n) {
        std::optional<LogCapture> quiet;
        if (!play.verbose) quiet.emplace();
        ScratchDataDir data;
        if (!data.Open()) {
            LevelStatsRow row;
            row.level = n;
            row.error = "no scratch data folder";
            return row;
        }
        return MeasureLevel(n, options);
    });

    fmt::print("lg_levelstats: seed {}, {} careless strokes per level, hint drawn {:g} off and every {} frames up to {}\n\n",
               options.seed, options.strokes, options.shift, options.lateStep, options.lateLastFrame);
    fmt::print("{}\n", TableText(rows));
    const CurriculumLimits limits;
    const std::vector<std::string> problems = LimitProblems(rows, limits, UserInfoSettings::kBasicLevelCount);
    for (const std::string& p : problems) fmt::print("limit: {}\n", p);
    fmt::print("lg_levelstats: {} level(s) measured, {} limit(s) broken\n", rows.size(), problems.size());

    int status = 0;
    if (!curve.empty()) {
        const std::string caption = fmt::format("SEED {}  {} STROKES A LEVEL", options.seed, options.strokes);
        std::string error;
        if (!DrawDifficultyCurve(rows, limits, UserInfoSettings::kBasicLevelCount, caption).SavePng(curve, error)) {
            fmt::print(stderr, "lg_levelstats: {}: {}\n", curve, error);
            status = 1;
        }
    }
    if (!json.empty()) {
        nlohmann::json all = nlohmann::json::array();
        for (const LevelStatsRow& r : rows) all.push_back(ToJson(r));
        std::ofstream out(json);
        out << all.dump(1) << "\n";
        if (!out) {
            fmt::print(stderr, "lg_levelstats: {} cannot be written\n", json);
            status = 1;
        }
    }
    if (check && !problems.empty()) status = 1;
    return status;
}
