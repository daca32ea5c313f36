// lg_hintfinder: searches a winning stroke for a Basic level, headless,
// through the game's own input path and referee, and prints it as a hint
// record. With --write it stores the record in the hint asset.
//
//   lg_hintfinder --level 12
//   lg_hintfinder --level 12 --write
//
// Exit codes: 0 a stroke was found, 2 no stroke was found within the
// trials, 1 the level could not be played or the asset not written.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Platform/ScratchDataDir.h"
#include "Engine/Core/Resources.h"
#include "Game/Autoplay/StrokePath.h"
#include "Game/Hint/LevelTipConfig.h"
#include "tools/hintfinder/HintAssetWrite.h"
#include "tools/hintfinder/HintSearch.h"
#include "tools/hintfinder/LevelTrials.h"
#include "tools/hintfinder/PlayOptions.h"
#include "tools/levelcheck/LevelChecker.h"

// Progress and errors go to stderr and the record alone to stdout, so the output can be piped. The
// objects are built in dependency order: options applied, log capture, scratch data folder, then
// the trials that play inside it; destruction runs the other way, so the game is gone before its
// data folder object.
int main(int argc, char** argv) {
    using namespace lg;
    CLI::App app{"Searches a winning stroke for a level and prints it as a hint record."};
    int level = 0, maxTrials = 300;
    // By default six of the eight shifted plays must win, so a stroke that loses three of them is
    // passed over as brittle. --min-shifted 0 drops the test, and the success line then reports 0
    // of 8.
    hintfinder::Robustness robust{0.15f, 6};
    bool write = false;
    std::string hints = levelcheck::LevelChecker::kHintAsset;
    app.add_option("--level", level, "The Basic level number")->required()->check(CLI::PositiveNumber);
    app.add_option("--max-trials", maxTrials, "Strokes played at most before giving up")->check(CLI::PositiveNumber);
    app.add_option("--min-shifted", robust.minWins,
                   "Of the winner drawn --shift off in eight directions, this many must win too (0: not asked)")
        ->check(CLI::Range(0, 8));
    app.add_option("--shift", robust.shift, "How far the winner is drawn off, in world units");
    app.add_flag("--write", write, "Store the record in the hint asset (sorted by LvName)");
    app.add_option("--hints", hints, "Resource path of the hint asset to write");
    hintfinder::PlayOptions play;
    play.AddTo(app);
    CLI11_PARSE(app, argc, argv);
    play.Apply();
    // Held in an optional declared at this level, so that without --verbose the capture lasts
    // until main returns and not just for the if.
    std::optional<LogCapture> quiet;
    if (!play.verbose) quiet.emplace();
    // Must be open before LevelTrials starts the game, which would otherwise run on the player's
    // own data.
    ScratchDataDir data;
    if (!data.Open()) return 1;

    hintfinder::LevelTrials trials(level);
    if (!trials.Ready()) {
        fmt::print(stderr, "lg_hintfinder: {}\n", trials.Error());
        return 1;
    }
    // Ready() does not cover this: a level without a hero can be played, but CandidateStrokes
    // needs the box, and dereferencing the empty optional would be undefined.
    if (!trials.Hero()) {
        fmt::print(stderr, "lg_hintfinder: level {} has no object tagged {}: the strokes are shaped around it\n",
                   level, hintfinder::LevelTrials::kHeroTag);
        return 1;
    }
    const float spacing = trials.Spacing();
    // The rules and the trial lambda both refer back to `trials`, so they are used only within
    // this call. Testing a point may itself replay the level, when the stroke before it left the
    // level played.
    hintfinder::SearchResult found = hintfinder::SearchHint(
        hintfinder::CandidateStrokes(*trials.Hero()), trials.Rules(),
        [spacing](const std::vector<Vec2>& waypoints) { return StrokePath::DrawerPoints(waypoints, spacing); },
        [&trials](const std::vector<Vec2>& points, std::vector<Vec2>& kept) { return trials.Play(points, kept); },
        maxTrials, robust);
    if (!found.winner) {
        fmt::print(stderr,
                   "lg_hintfinder: level {}: no stroke found ({} played, {} skipped by the hint rules, {} won but not "
                   "drawn off)\n",
                   level, found.tried, found.skipped, found.brittle);
        return 2;
    }
    fmt::print(stderr, "lg_hintfinder: level {}: {} ({}) wins, drawn off {} of 8, after {} played\n", level,
               found.winner->family, found.winner->what, found.shiftedWon, found.tried);

    LvTipCfg record;
    record.LvName = trials.LevelName();
    // Stored are the points the drawer kept, not the candidate's waypoints. They are flat, so z is
    // 0; the level checker reads back only x and y.
    for (Vec2 p : found.points) record.linePoints.push_back({p.x, p.y, 0.0f});
    fmt::print("{}\n", LevelTipConfig::RecordJsonText(record));
    // The record is already printed here, so a failed store below still leaves it on stdout.
    if (!write) return 0;

    // The path is given without its extension, as in kHintAsset, and looked up with .json.
    auto file = Resources::Find(hints, {".json"});
    std::string error;
    if (!file || !hintfinder::StoreHint(*file, record, error)) {
        fmt::print(stderr, "lg_hintfinder: {}\n", file ? error : hints + ": no such hint asset");
        return 1;
    }
    fmt::print(stderr, "lg_hintfinder: stored in {}\n", file->string());
    return 0;
}
