/*
 * Plays each level in one shared BenchGame and records CPU times for placing it and for the frames
 * after a stroke is released. The game is carried from level to level and replaced when it is no
 * longer in a level. The entries are filled in file order, and the two pickers below search them
 * afterwards.
 */
#include "support/LevelCost.h"

#include <algorithm>
#include <memory>

#include "support/BenchGame.h"
#include "support/Samples.h"

namespace lg::bench {
namespace {

constexpr int kPlacements = 3;
constexpr int kFramesAfterRelease = 240;

}  // namespace

std::vector<LevelCost> MeasureLevels(const std::vector<std::filesystem::path>& files) {
    std::vector<LevelCost> costs;
    std::unique_ptr<BenchGame> game;
    for (size_t i = 0; i < files.size(); ++i) {
        // Added before the game is started, so if it isn't ready the returned list ends with an
        // entry that holds just the file and name.
        LevelCost& cost = costs.emplace_back();
        cost.file = files[i];
        cost.name = files[i].stem().string();
        if (!game || !game->InGame()) {
            // Ends the old game before the next one is built, so two never exist at once.
            game.reset();
            game = std::make_unique<BenchGame>();
            if (!game->Ready()) return costs;
            game->UseLevels(files);
        }
        // PlaceLevel is given numbers from 1: files[0] is level 1.
        const int number = int(i) + 1;
        Samples place, frames;
        for (int k = 0; k < kPlacements; ++k) {
            bool placed = false;
            place.Add(CpuMs([&] { placed = game->PlaceLevel(number); }));
            if (!placed) break;
            game->Frame();
        }
        cost.placeMs = place.Median();
        // Placed once more, untimed, so the stroke starts on a fresh level. On failure the entry
        // keeps its placing time and `played` stays false.
        if (!game->PlaceLevel(number) || !game->DrawLongestStrokeUpToRelease()) continue;
        game->ClearVerdict();
        // Stops at the verdict, or after 241 frames (0 to 240) without one.
        for (int k = 0; k <= kFramesAfterRelease && !game->VerdictSent(); ++k)
            frames.Add(CpuMs([&] { game->Frame(); }));
        cost.played = true;
        cost.frameP99 = frames.Quantile(0.99);
        cost.frameMax = frames.Max();
    }
    return costs;
}

const LevelCost* Costliest(const std::vector<LevelCost>& levels) {
    const LevelCost* best = nullptr;
    // Unplayed levels are passed over because their frame times are just the zero defaults.
    for (const LevelCost& c : levels)
        if (c.played && (!best || std::pair(c.frameP99, c.frameMax) > std::pair(best->frameP99, best->frameMax)))
            best = &c;
    return best;
}

const LevelCost* SlowestToPlace(const std::vector<LevelCost>& levels) {
    const LevelCost* best = nullptr;
    for (const LevelCost& c : levels)
        if (!best || c.placeMs > best->placeMs) best = &c;
    return best;
}

}  // namespace lg::bench
