#pragma once
// The per-app configuration file of the Android build: a properties file
// under the data folder, in a folder chosen by the store channel.

#include <string>
#include <string_view>
#include <vector>

#include "SDK/Config/PlayerPrefPair.h"
#include "SDK/ORVEnums.h"

namespace lg {

class ORVLoadPropertiesConfig {
public:
    /// Put after the data folder: the SDK's own folder.
    static constexpr std::string_view kFolder = "/OrvaneSDK/";
    // The pieces of the path under it.
    static constexpr std::string_view kPieceConfig = "Android/";
    static constexpr std::string_view kPieceOtherChannels = "Channel/";
    static constexpr std::string_view kPieceGooglePlay = "GooglePlay/";
    /// The file's name, the same as the property list's.
    static constexpr std::string_view kPieceFileName = "OrvaneConfig";
    static constexpr std::string_view kPieceEnding = ".properties";

    /// The data folder followed by the SDK's folder.
    static std::string BaseFolder();
    /// The path under the base folder of the channel's file.
    static std::string RelativePath(AppChannel channel);
    /// The channel's file, one pair per entry in file order.
    static std::vector<PlayerPrefPair> GetOrvaneConfig(AppChannel channel);
    /// The file at `configPath` under the base folder; no pairs when it is
    /// missing, unreadable or empty.
    static std::vector<PlayerPrefPair> GetAllFromProperties(const std::string& configPath);
};

}  // namespace lg
