#pragma once
// The screen names: each form is opened under its class name, which the
// screen-name map (ConfigInfos/UIFormConfigInfo) maps to its template.

namespace lg {

struct CommonConst {
    static constexpr const char* UIMain = "UIMain";
    static constexpr const char* UIBasicLevelList = "UIBasicLevelList";
    static constexpr const char* UIGame = "UIGame";
    static constexpr const char* UIWin = "UIWin";
    static constexpr const char* UIWin_Native = "UIWin_Native";
    static constexpr const char* UISkin = "UISkin";
    static constexpr const char* UINewSkinShow = "UINewSkinShow";
    static constexpr const char* UIFixed = "UIFixed";
    static constexpr const char* UITopInfo = "UITopInfo";
    static constexpr const char* UISetting = "UISetting";
    static constexpr const char* UIBuyKey = "UIBuyKey";
    static constexpr const char* UITip = "UITip";
    static constexpr const char* UITransition = "UITransition";
};

}  // namespace lg
