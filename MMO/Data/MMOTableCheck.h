#pragma once
// Checks the module's three tables against each other and against the game
// they reward: every skin is one of the game's skins with an icon and can be
// completed; every task chain starts at its fixed id, runs without loops to
// a Final row and can be done within the game's levels; every level of the
// game has its base diamonds, enough to pay every collect-diamonds task.
// The tests and lg_mmocheck run it over the shipped tables.

#include <string>
#include <vector>

namespace lg {

class MMOTableSkin;
class MMOTableTask;
class MMOTableLevelDiamond;

/// What the check needs to know of the game.
struct MMOGameFacts {
    /// The game's Basic levels, numbered 1 to levelCount.
    int levelCount = 0;
    /// The ids of the game's skins.
    std::vector<int> skinIDs;
};

/// One line per problem, "MMOTableTask 211: what"; empty when all is well.
std::vector<std::string> CheckMMOTables(const MMOTableSkin& pSkins, const MMOTableTask& pTasks,
                                        const MMOTableLevelDiamond& pLevels, const MMOGameFacts& pGame);

}  // namespace lg
