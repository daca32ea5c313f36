#pragma once
// The levels' measured costs, so the benchmarks pick the level that is
// really the costliest to play and the slowest to place rather than the one
// with the most objects: each level is placed through the runner (timed),
// the longest line the drawer keeps is drawn and released, and every frame
// from the release to the verdict is timed (CPU time of the thread).

#include <filesystem>
#include <string>
#include <vector>

namespace lg::bench {

struct LevelCost {
    std::filesystem::path file;
    std::string name;       // the file's stem
    double frameP99 = 0;    // ms, frames after the release
    double frameMax = 0;    // ms
    double placeMs = 0;     // the median of a few placements
    bool played = false;    // a clear place for the longest line was found
};

/// Every file's costs, in the files' order. Starts a headless game of its
/// own (and a fresh one whenever a verdict led the game out of its level).
std::vector<LevelCost> MeasureLevels(const std::vector<std::filesystem::path>& files);

/// The level with the slowest frames (p99, then the maximum); null for none.
const LevelCost* Costliest(const std::vector<LevelCost>& levels);
/// The level slowest to place; null for none.
const LevelCost* SlowestToPlace(const std::vector<LevelCost>& levels);

}  // namespace lg::bench
