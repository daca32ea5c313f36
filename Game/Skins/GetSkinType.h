#pragma once
// How a skin is obtained, and what a skin cell shows for it.

namespace lg {

enum class GetSkinType { FREE = 0, AD = 1, LevelReward = 2 };

enum class SkinState { Acquired = 0, Unlock = 1, Lock = 2 };

}  // namespace lg
