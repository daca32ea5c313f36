#pragma once
// The module's decisions as plain functions of their inputs: when the
// floating bubble is due, which levels give skin pieces, the bonus level
// list, how many pieces a skin gets, and the level-end diamond reward.
// MMOModule reads the inputs from the player record, the tables and the
// remote configuration and calls these.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace lg {

struct MMODataSkin;

struct MMOModuleRules {
    /// The bubble is due at `pLevel` when it is a whole multiple of `pDelta`
    /// (of its magnitude when negative) and above `pLastBubbleLevel`. A delta
    /// of 0 is never due.
    static bool IsBubbleDue(int pLevel, int pDelta, int pLastBubbleLevel);
    /// Skin pieces after passing `pLevel`: every 3rd level up to 30, every
    /// 5th from 31 to 60, every 10th from 61 on.
    static bool IsSkinPieceLevel(int pLevel);
    /// The remote bonus level list: "5,10, x,15" gives 5, 10, 15; pieces
    /// that are no whole number are skipped.
    static std::vector<int> ParseBonusLevels(std::string_view pText);
    /// Pieces a level bonus adds: 10 below the skin's ReduceCount, else 2.
    static int SkinPieceAddCount(int pCount, int pReduceCount);
    /// The skins a level bonus may draw, with their weights: the rows from
    /// the last to the first, each while its pieces are below its MaxCount.
    static std::vector<std::pair<int, float>> SkinPieceCandidates(const std::vector<const MMODataSkin*>& pRows,
                                                                 const std::vector<int>& pCounts);
    /// The level-end diamonds: `pTarget` is the target of the open collect
    /// task (none, or 0: 1000), `pBase` the level's base diamonds. The
    /// arithmetic is 64-bit and the result lies in [1, INT_MAX], whatever
    /// the inputs.
    static int RewardDiamondOfLevel(int pDiamond, int pLevel, std::optional<int> pTarget, int pBase);

    /// What the reward query answers without an open collect task.
    static constexpr int kNoTaskReward = 1000;
    /// The level bar: blocks of this many levels, a spot every kLevelBarDelta.
    static constexpr int kLevelBarSpan = 20;
    static constexpr int kLevelBarDelta = 5;
};

}  // namespace lg
