#pragma once
// Constant texts and numbers of the framework that more than one place uses.
// None of them is shown to the player.

namespace lg {

struct CommonConst {
    // ---- Settings assets (resource paths)
    /// The log switch.
    static constexpr const char* kConstConfigPath = "Settings/ConstConfig";
    static constexpr const char* kGameConfigPath = "Settings/GameConfig";
    /// The localisation settings (debug language, texts of the asset).
    static constexpr const char* kLanguageConfigPath = "Settings/LanguageConfig";
    /// The audio object's template (the sources and the clip list).
    static constexpr const char* kAudioTemplatePath = "Audio";

    // ---- Clock
    /// The object that carries the UnbiasedTime clock.
    static constexpr const char* kUnbiasedTimeObjectName = "UnbiasedTime";
    /// The clock's zone: hours east of UTC.
    static constexpr int kClockUtcOffsetHours = 8;

    // ---- Screen names
    // One constant per form, the form's class name, which is the key of the
    // screen-name map (ConfigInfos/UIFormConfigInfo).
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
