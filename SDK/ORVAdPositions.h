#pragma once
// Where an ad is shown. Positions cross to the native SDK by their value
// names; the banner alignment crosses as 1 (top) or 2 (bottom).

#include <string>

namespace lg {

/// Rewarded-ad positions.
enum class ORVRVPositionName {
    RV_GetDoubleCoin = 0,
    RV_GetTips = 1,
    RV_Get_Tips = 2,
    RV_Get_Skip = 3,
    RV_Get_Revive = 4,
    RV_Get_SpecialLevel = 5,
    RV_Get_Skin = 6,
    RV_Get_Gems = 7,
    RV_MMO = 8,
    RV_Roblox_GetSkin = 9,
    RV_Roblox_DoubleSkin = 10,
    RV_Roblox_GetTask = 11,
    RV_Roblox_Get_Install = 12,
    RV_Roblox_Get_LevelClearBonus = 13,
    RV_Roblox_Get_SpecialBonus = 14,
    RV_Roblox_Get_Combo = 15,
};

/// Interstitial positions.
enum class ORVIVAdPositionName {
    Game_Autoiv = 0,
    IV_Success = 1,
    IV_Fail = 2,
    IV_Retry = 3,
    IV_NextLevel = 4,
    IV_Back = 5,
    IV_Roblox_Bonus = 6,
};

/// Native-ad positions; callers pass their own position texts, nothing converts these.
enum class ORVNativePositionName { Native_Stage_Success = 0, Native_Stage_Fail = 1 };

enum class ORVBannerAlign { BannerCenterTopAlign = 10, BannerCenterBottomAlign = 34 };

/// The value name of a position ("RV_Get_Tips"), as the native SDK receives it.
std::string PositionName(ORVRVPositionName position);
std::string PositionName(ORVIVAdPositionName position);

}  // namespace lg
