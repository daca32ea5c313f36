#pragma once
// Levels measured side by side: each in a process of its own (the game keeps
// its state in one world per process), at most `jobs` at once. A worker
// hands its row back as a JSON file in a scratch folder; a worker that dies
// gives a row that says so.

#include <functional>
#include <vector>

#include "tools/levelstats/LevelStats.h"

namespace lg::levelstats {

/// `measure` runs in the worker; the rows come back in the order of `levels`.
std::vector<LevelStatsRow> MeasureInWorkers(const std::vector<int>& levels, int jobs,
                                            const std::function<LevelStatsRow(int)>& measure);

}  // namespace lg::levelstats
