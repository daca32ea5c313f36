#pragma once
// Level types and the progress of one of them.

#include <array>

namespace lg {

enum class LevelType { Basic = 1, Rewards = 2 };

/// Every level type, in the enumeration's order.
inline constexpr std::array<LevelType, 2> kAllLevelTypes = {LevelType::Basic, LevelType::Rewards};

/// The progress of one level type.
struct LevelInfo {
    int CurSelectLv = 1;  // the level number to play next (1 to 80 for Basic)
    int MaxPlayerLv = 1;  // the highest level number reached; 81 for Basic once level 80 is won
    LevelType CurLevelType = LevelType::Basic;

    LevelInfo Copy() const { return *this; }
    bool operator==(const LevelInfo&) const = default;
};

}  // namespace lg
