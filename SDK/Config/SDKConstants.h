/*
 * Holds fixed texts that must match something outside the code: event names, a storage prefix and
 * the keys of a configuration file. Everything is a compile-time string_view over a literal, so
 * nothing is allocated or needs setting up. The order of ConfigKeys::kAll is tied to the order of
 * StaticStringsKey::kValues through ORVLoadConfig::ValueIndexOfName, so the two lists have to
 * change together.
 */
#pragma once
// The SDK layer's constant texts: an event vocabulary of its own (the events
// the SDK front sends are fixed texts of their own), the preference prefix,
// and the key names of the per-app configuration file.

#include <string_view>

namespace lg {

// The texts follow no single casing ("Level_Enter", "stage_time", "IV_Retry", "Iv_Show"), so use
// the constants instead of retyping a text.
struct SDKCommonConst {
    static constexpr std::string_view LevelEnter = "Level_Enter";
    static constexpr std::string_view LevelBack = "Level_Back";
    static constexpr std::string_view LevelRetry = "Level_Retry";
    static constexpr std::string_view StageTime = "stage_time";
    static constexpr std::string_view DeleteImage = "delete_image";
    static constexpr std::string_view LevelSuccess = "Level_Success";
    static constexpr std::string_view IvShow = "Iv_Show";
    static constexpr std::string_view RvShow = "Rv_Show";
    static constexpr std::string_view RvAdButtonShow = "rv_ad_button_show";
    static constexpr std::string_view RvAdButtonClick = "rv_ad_button_click";
    static constexpr std::string_view Level = "Level";
    static constexpr std::string_view TimeLong = "time_long";
    static constexpr std::string_view AdPosition = "ad_position";
    // Has the same text as GetTipsEvent below; a receiver that sees only the text cannot tell the
    // two apart.
    static constexpr std::string_view GetTips = "Get_Tips";
    static constexpr std::string_view GetTipsEvent = "Get_Tips";
    static constexpr std::string_view GameSuccess = "Game_Success";
    static constexpr std::string_view GameAutoiv = "Game_Autoiv";
    static constexpr std::string_view GameFail = "game_fail";
    static constexpr std::string_view IvRetry = "IV_Retry";
    static constexpr std::string_view IvBack = "IV_Back";
};

// AdPosition repeats the text of SDKCommonConst::AdPosition as a separate constant, so a change to
// one does not reach the other.
struct ORVStringEvent {
    static constexpr std::string_view AdButtonShow = "ad_button_show";
    static constexpr std::string_view AdPosition = "ad_position";
};

struct ORVStringPlayerPrefs {
    /// Put before every key ORVUtils stores.
    static constexpr std::string_view Prefix = "Orvane_";
};

/// The key names of the per-app configuration file, in the parser's order.
struct ConfigKeys {
    static constexpr std::string_view AppName = "app_name";
    static constexpr std::string_view PackageName = "package_name";
    static constexpr std::string_view UmAppKey = "um_app_key";
    // A value written inside the file. Which Android file is opened is decided beforehand, by the
    // AppChannel given to ORVLoadPropertiesConfig::RelativePath.
    static constexpr std::string_view Channel = "channel";
    static constexpr std::string_view GaKey = "ga_key";
    static constexpr std::string_view GaSecretKey = "ga_secretkey";
    static constexpr std::string_view TenjinApiKey = "tenjin_api_key";
    static constexpr std::string_view AdmobId = "admob_id";
    static constexpr std::string_view AdAppId = "ad_appid";
    static constexpr std::string_view AdAppKey = "ad_appkey";
    // The spelling is part of the file format: the text here has to agree with the key in the
    // configuration files, so it cannot be corrected on one side alone.
    static constexpr std::string_view AdInterstitalId = "ad_interstital_id";
    static constexpr std::string_view AdRewardId = "ad_reward_id";
    static constexpr std::string_view AdSplashId = "ad_splash_id";
    // This key and AdRenderNativeId fill the same value, StaticStringsKey::AdNativeId.
    static constexpr std::string_view AdTempleteNatvieId = "ad_templete_natvie_id";
    static constexpr std::string_view AdRenderNativeId = "ad_render_native_id";
    static constexpr std::string_view AdBannerId = "ad_banner_id";
    static constexpr std::string_view AdNativeBannerId = "ad_native_banner_id";
    static constexpr std::string_view AdNativeSplashId = "ad_native_splash_id";
    static constexpr std::string_view QelAge = "qel_age";
    static constexpr std::string_view QelTheme = "qel_theme";
    static constexpr std::string_view QelUrlPrivacy = "qel_url_privacy";
    static constexpr std::string_view QelUrlAgreement = "qel_url_agreement";
    static constexpr std::string_view QelUrlMoregame = "qel_url_moregame";

    // 23 names for 22 values. Indexes 0 to 13 line up with kValues, AdRenderNativeId at 14 shares
    // value 13, and each later name sits one place above its value: AdBannerId is name 15 and
    // value 14, QelUrlMoregame name 22 and value 21.
    static constexpr std::string_view kAll[] = {
        AppName,      PackageName,     UmAppKey,         Channel,          GaKey,
        GaSecretKey,  TenjinApiKey,    AdmobId,          AdAppId,          AdAppKey,
        AdInterstitalId, AdRewardId,   AdSplashId,       AdTempleteNatvieId, AdRenderNativeId,
        AdBannerId,   AdNativeBannerId, AdNativeSplashId, QelAge,          QelTheme,
        QelUrlPrivacy, QelUrlAgreement, QelUrlMoregame,
    };
};

}  // namespace lg
