#pragma once
// The per-app configuration's values, as the parser last filled them
// (ORVLoadConfig::ParseConfigsInner). All start as the blank text. The two
// native-ad ids of the file share one value.

#include <string>

namespace lg {

struct StaticStringsKey {
    static inline std::string AppName;
    static inline std::string PackageName;
    static inline std::string UmAppKey;
    static inline std::string Channel;
    static inline std::string GaKey;
    static inline std::string GaSecretKey;
    static inline std::string TenjinApiKey;
    static inline std::string AdmobId;
    static inline std::string AdAppId;
    static inline std::string AdAppKey;
    static inline std::string AdInterstitalId;
    static inline std::string AdRewardId;
    static inline std::string AdSplashId;
    static inline std::string AdNativeId;  // the templated and the rendered native ad alike
    static inline std::string AdBannerId;
    static inline std::string AdNativeBannerId;
    static inline std::string AdNativeSplashId;
    static inline std::string QelAge;
    static inline std::string QelTheme;
    static inline std::string QelUrlPrivacy;
    static inline std::string QelUrlAgreement;
    static inline std::string QelUrlMoregame;

    /// The 22 values in order, for the parser.
    static std::string* const kValues[22];
    /// All back to the blank text.
    static void Reset();
};

}  // namespace lg
