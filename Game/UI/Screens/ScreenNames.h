#pragma once
// The screen names the menus open and close (keys of the screen-name map,
// ConfigInfos/UIFormConfigInfo).

namespace lg::ScreenNames {

inline constexpr const char* UIMain = "UIMain";
inline constexpr const char* UIBasicLevelList = "UIBasicLevelList";
inline constexpr const char* UITopInfo = "UITopInfo";
inline constexpr const char* UIFixed = "UIFixed";
inline constexpr const char* UISetting = "UISetting";
inline constexpr const char* UIBuyKey = "UIBuyKey";
inline constexpr const char* UISkin = "UISkin";
inline constexpr const char* UITip = "UITip";

}  // namespace lg::ScreenNames
