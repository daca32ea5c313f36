/*
 * Lists the addresses of the configuration values so that they can be filled by index or cleared
 * in one loop.
 */
#include "SDK/Config/StaticStringsKey.h"

#include "Framework/Config/BlankText.h"

namespace lg {

// The order follows ConfigKeys::kAll with the two native-ad names merged at index 13; moving an
// entry would send a key's text to another value.
std::string* const StaticStringsKey::kValues[22] = {
    &AppName,    &PackageName,     &UmAppKey,         &Channel,      &GaKey,         &GaSecretKey,
    &TenjinApiKey, &AdmobId,       &AdAppId,          &AdAppKey,     &AdInterstitalId, &AdRewardId,
    &AdSplashId, &AdNativeId,      &AdBannerId,       &AdNativeBannerId, &AdNativeSplashId, &QelAge,
    &QelTheme,   &QelUrlPrivacy,   &QelUrlAgreement,  &QelUrlMoregame,
};

void StaticStringsKey::Reset() {
    for (std::string* value : kValues) *value = std::string(kBlankText);
}

}  // namespace lg
