#pragma once
// How a level button of the level list shows its level.

#include <string>

namespace lg {

enum class LevelState { Finished = 0, Current = 1, UnFinished = 2 };

inline constexpr int kLevelStateCount = 3;

/// "Finished", "Current" or "UnFinished".
std::string LevelStateName(LevelState state);

}  // namespace lg
