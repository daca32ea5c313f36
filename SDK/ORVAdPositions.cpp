/*
 * Binds the ad positions and banner alignments to the texts of their enumerators, and turns
 * positions back into those texts. PositionName looks a value up through EnumInfo, in the table of
 * the value's own type. ORVSDKNative calls it as an ad is shown and hands the resulting text to
 * the bridge.
 */
#include "SDK/ORVAdPositions.h"

#include "Engine/Core/EnumInfo.h"

namespace lg {

// RV_GetTips (1) and RV_Get_Tips (2) are two separate positions, not two spellings of one, so
// their texts must stay distinct. A text changed here changes what the native SDK is asked for.
LG_REGISTER_ENUM(ORVRVPositionName,
                 {{"RV_GetDoubleCoin", ORVRVPositionName::RV_GetDoubleCoin},
                  {"RV_GetTips", ORVRVPositionName::RV_GetTips},
                  {"RV_Get_Tips", ORVRVPositionName::RV_Get_Tips},
                  {"RV_Get_Skip", ORVRVPositionName::RV_Get_Skip},
                  {"RV_Get_Revive", ORVRVPositionName::RV_Get_Revive},
                  {"RV_Get_SpecialLevel", ORVRVPositionName::RV_Get_SpecialLevel},
                  {"RV_Get_Skin", ORVRVPositionName::RV_Get_Skin},
                  {"RV_Get_Gems", ORVRVPositionName::RV_Get_Gems},
                  {"RV_MMO", ORVRVPositionName::RV_MMO},
                  {"RV_Roblox_GetSkin", ORVRVPositionName::RV_Roblox_GetSkin},
                  {"RV_Roblox_DoubleSkin", ORVRVPositionName::RV_Roblox_DoubleSkin},
                  {"RV_Roblox_GetTask", ORVRVPositionName::RV_Roblox_GetTask},
                  {"RV_Roblox_Get_Install", ORVRVPositionName::RV_Roblox_Get_Install},
                  {"RV_Roblox_Get_LevelClearBonus", ORVRVPositionName::RV_Roblox_Get_LevelClearBonus},
                  {"RV_Roblox_Get_SpecialBonus", ORVRVPositionName::RV_Roblox_Get_SpecialBonus},
                  {"RV_Roblox_Get_Combo", ORVRVPositionName::RV_Roblox_Get_Combo}});

// Game_Autoiv is the one entry without the IV_ prefix, so these texts can't be built from a
// prefix.
LG_REGISTER_ENUM(ORVIVAdPositionName, {{"Game_Autoiv", ORVIVAdPositionName::Game_Autoiv},
                                       {"IV_Success", ORVIVAdPositionName::IV_Success},
                                       {"IV_Fail", ORVIVAdPositionName::IV_Fail},
                                       {"IV_Retry", ORVIVAdPositionName::IV_Retry},
                                       {"IV_NextLevel", ORVIVAdPositionName::IV_NextLevel},
                                       {"IV_Back", ORVIVAdPositionName::IV_Back},
                                       {"IV_Roblox_Bonus", ORVIVAdPositionName::IV_Roblox_Bonus}});

LG_REGISTER_ENUM(ORVNativePositionName, {{"Native_Stage_Success", ORVNativePositionName::Native_Stage_Success},
                                         {"Native_Stage_Fail", ORVNativePositionName::Native_Stage_Fail}});

LG_REGISTER_ENUM(ORVBannerAlign, {{"BannerCenterTopAlign", ORVBannerAlign::BannerCenterTopAlign},
                                  {"BannerCenterBottomAlign", ORVBannerAlign::BannerCenterBottomAlign}});

// The argument's type picks the overload and with it the table: ORVRVPositionName::RV_Get_Skip
// gives "RV_Get_Skip".
std::string PositionName(ORVRVPositionName position) { return EnumInfo::Name(position); }
std::string PositionName(ORVIVAdPositionName position) { return EnumInfo::Name(position); }

}  // namespace lg
