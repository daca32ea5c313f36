#include "MMO/Module/MMOModuleRules.h"

#include <algorithm>
#include <climits>

#include "Framework/Config/SheetGenCommonFunc.h"
#include "MMO/Data/MMOTableSkin.h"

namespace lg {

bool MMOModuleRules::IsBubbleDue(int pLevel, int pDelta, int pLastBubbleLevel) {
    if (pDelta == 0) return false;
    // 64-bit: INT_MIN % -1 would overflow.
    return int64_t(pLevel) % int64_t(pDelta) == 0 && pLastBubbleLevel < pLevel;
}

bool MMOModuleRules::IsSkinPieceLevel(int pLevel) {
    if (pLevel <= 30) return pLevel % 3 == 0;
    if (pLevel <= 60) return pLevel % 5 == 0;
    return pLevel % 10 == 0;
}

std::vector<int> MMOModuleRules::ParseBonusLevels(std::string_view pText) {
    std::vector<int> levels;
    while (!pText.empty()) {
        const size_t comma = pText.find(',');
        if (std::optional<int> level = SheetGenCommonFunc::TryParseInt(pText.substr(0, comma)))
            levels.push_back(*level);
        if (comma == std::string_view::npos) break;
        pText.remove_prefix(comma + 1);
    }
    return levels;
}

int MMOModuleRules::SkinPieceAddCount(int pCount, int pReduceCount) { return pCount < pReduceCount ? 10 : 2; }

std::vector<std::pair<int, float>> MMOModuleRules::SkinPieceCandidates(const std::vector<const MMODataSkin*>& pRows,
                                                                      const std::vector<int>& pCounts) {
    std::vector<std::pair<int, float>> candidates;
    for (size_t i = pRows.size(); i-- > 0;) {
        const MMODataSkin* row = pRows[i];
        const int count = i < pCounts.size() ? pCounts[i] : 0;
        if (row && count < row->MaxCount) candidates.emplace_back(row->SkinID, row->Ratio);
    }
    return candidates;
}

int MMOModuleRules::RewardDiamondOfLevel(int pDiamond, int pLevel, std::optional<int> pTarget, int pBase) {
    if (!pTarget || *pTarget == 0) return kNoTaskReward;
    // In 64 bits every sum and product below of these 32-bit inputs is exact.
    const int64_t target = *pTarget;
    const int64_t base = pBase;
    const int64_t diamond = pDiamond;
    const int64_t withAds = pLevel > 3 ? 3 * base : base;
    int64_t result;
    if (diamond + withAds < target - 200) {
        result = base;
    } else if (diamond < target - 200) {
        result = std::max<int64_t>((target - 200 - diamond) / 3, 10);
    } else if (diamond < target - 100) {
        result = 10;
    } else if (diamond < target - 50) {
        result = 3;
    } else {
        result = 1;
    }
    return int(std::clamp<int64_t>(result, 1, INT_MAX));
}

}  // namespace lg
