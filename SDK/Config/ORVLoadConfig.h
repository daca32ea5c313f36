#pragma once
// The per-app configuration, parsed: loads the channel's properties file
// (Android) or the region's property list (iOS) and copies the values of
// the known keys into StaticStringsKey.

#include <string>
#include <string_view>
#include <vector>

#include "SDK/Config/ORVLoadPropertiesConfig.h"
#include "SDK/Config/PlayerPrefPair.h"
#include "SDK/ORVEnums.h"

namespace lg {

class ORVLoadConfig {
public:
    static constexpr std::string_view kPlistFileName = ORVLoadPropertiesConfig::kPieceFileName;
    static constexpr std::string_view kPlistRegion = "GB";
    /// The version of the file's layout; nothing reads it.
    static constexpr std::string_view kConfigVersion = "1";
    /// The channel whose file the plain form reads.
    static constexpr AppChannel kDefaultChannel = AppChannel::GW002;

    static std::vector<PlayerPrefPair> ParseAndroidConfig();
    static std::vector<PlayerPrefPair> ParseAndroidConfig(AppChannel channel);
    static std::vector<PlayerPrefPair> ParseiOSConfig();
    static std::vector<PlayerPrefPair> ParseiOSConfigInner();
    /// The value of exactly `key` in the channel's file (parsing it), or the blank text.
    static std::string GetConfigByKey(const std::string& key, AppChannel channel);
    /// Copies each pair whose key names a configuration key (in any case)
    /// into its value; logs keys, never values.
    static void ParseConfigsInner(const std::vector<PlayerPrefPair>& pairs);

    /// The value a key name fills, by the name's index: the templated and the
    /// rendered native-ad ids share one.
    static int ValueIndexOfName(int nameIndex);
};

}  // namespace lg
