#pragma once
// The skins whose pieces the player collects (MMO/Tables/MMOTableSkin):
// pieces come from level bonuses and rewarded ads; a skin whose pieces reach
// its total can be redeemed once. Ids are the game's skin ids, so a skin
// shows the game's character icon.

#include <array>
#include <string>

#include "MMO/Data/MMOTableBase.h"

namespace lg {

struct MMODataSkin : MMODataBase {
    static constexpr std::array<const char*, 7> kColumns = {"SkinID", "SkinName", "TotalCount", "ReduceCount",
                                                            "MaxCount", "Ratio", "SortIndex"};

    int SkinID = 0;
    /// The name shown on the skin row and the skin-piece card.
    std::string SkinName;
    /// Pieces needed to redeem the skin.
    int TotalCount = 0;
    /// Below this many pieces a level bonus gives the larger number of pieces.
    int ReduceCount = 0;
    /// At this many pieces the skin stops being offered by bonuses and ads.
    int MaxCount = 0;
    /// Weight of the skin in the level bonus's draw.
    float Ratio = 0.0f;
    /// Kept; rows are shown in table order.
    int SortIndex = 0;

    void ParseData(const MMODataRow& pCollection) override;
};

class MMOTableSkin : public MMOTableBase<MMOTableSkin, MMODataSkin, int> {
public:
    static constexpr const char* kTypeName = "MMOTableSkin";
    const MMODataSkin* GetData(int pID) const override { return FindFirst(&MMODataSkin::SkinID, pID); }
};

}  // namespace lg
