#pragma once
// The difficulty curve as a picture: the careless win rate of each level as
// a bar coloured by its family (the families named over the bars), each
// block of ten levels' mean as a dark line across it, the limits as red
// lines, and a red mark over any level won by a dot.

#include <string>
#include <vector>

#include "Engine/RenderBackend/RenderDevice.h"
#include "tools/levelstats/StatsReport.h"

namespace lg::levelstats {

/// `caption` is printed in the top left (the seed and the strokes).
PixelImage DrawDifficultyCurve(const std::vector<LevelStatsRow>& rows, const CurriculumLimits& limits,
                               int campaignLevels, const std::string& caption);

}  // namespace lg::levelstats
