#pragma once
// What the level statistics say about the campaign: the table per level, the
// mean careless win rate of each block of ten levels, the families of
// docs/campaign.md, and the limits the levels are designed to keep.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tools/levelstats/LevelStats.h"

namespace lg::levelstats {

/// A family of levels that teach one idea, in campaign order.
struct Family {
    int first;
    int last;
    const char* name;
};
const std::vector<Family>& Families();
/// The family of a level; null past the campaign.
const Family* FamilyOf(int level);

/// The limits a curriculum keeps (by the default seed, 500 strokes or more).
struct CurriculumLimits {
    int firstLessons = 8;           // levels 1..8 may be easy
    double firstLessonsMax = 0.40;  // their careless win rate, at most
    double laterMax = 0.25;         // every later level's
    double lastBlockMax = 0.05;     // the mean of the last block of ten
    int shiftedMin = 6;             // hints drawn off that still win, of 8
    // and a hint drawn late wins at every moment measured
};

/// The mean careless win rate of levels 10k+1 .. 10k+10 present in `rows`,
/// one per block that has any; `blocks[i].first` is its first level.
std::vector<std::pair<int, double>> BlockMeans(const std::vector<LevelStatsRow>& rows);

/// Every limit a row or the campaign breaks, one text each; empty when none.
/// Block means are judged only when every level of the campaign was measured.
std::vector<std::string> LimitProblems(const std::vector<LevelStatsRow>& rows, const CurriculumLimits& limits,
                                       int campaignLevels);

/// The table as Markdown, one row per level, then the block means.
std::string TableText(const std::vector<LevelStatsRow>& rows);

nlohmann::json ToJson(const LevelStatsRow& row);
LevelStatsRow RowFromJson(const nlohmann::json& json);

}  // namespace lg::levelstats
