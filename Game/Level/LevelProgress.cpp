/*
 * Works on a copy of the progress record; a win and a skip share one step that sets both fields.
 */
#include "Game/Level/LevelProgress.h"

#include <algorithm>

#include "Engine/Core/Saturate.h"
#include "Game/Data/UserInfoSettings.h"

namespace lg::LevelProgress {
namespace {

using UserInfoSettings::kBasicLevelCount;
constexpr int kHighestReachable = kBasicLevelCount + 1;

// Winning the last level gives a target of count + 1: the selection wraps to 1, while the highest
// level records count + 1.
LevelInfo MoveTo(LevelInfo info, int target) {
    info.CurSelectLv = target <= kBasicLevelCount ? target : 1;
    info.MaxPlayerLv = std::min(std::max(info.MaxPlayerLv, target), kHighestReachable);
    return info;
}

}  // namespace

LevelInfo AfterWin(LevelInfo info) { return MoveTo(info, SaturatingAdd(info.CurSelectLv, 1)); }

LevelInfo AfterSkip(LevelInfo info, int lv) { return MoveTo(info, std::max(lv, 1)); }

}  // namespace lg::LevelProgress
