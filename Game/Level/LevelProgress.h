#pragma once
// How the Basic progress moves: one level forward on a win (past the last
// level back to 1), or to any level on a skip. The highest level never goes
// down and never passes one beyond the last level, which means the last
// level has been won or skipped past.

#include "Game/Data/LevelType.h"

namespace lg::LevelProgress {

/// The progress after winning its current level.
LevelInfo AfterWin(LevelInfo info);
/// The progress after skipping to level `lv`; a number below 1 goes to
/// level 1, one past the last level wraps to 1.
LevelInfo AfterSkip(LevelInfo info, int lv);

}  // namespace lg::LevelProgress
