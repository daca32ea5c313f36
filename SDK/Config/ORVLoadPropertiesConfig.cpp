/*
 * Picks the properties file for a store channel, loads it through ORVProperties and wraps each
 * text value in a PropertyValue, so callers get the same pair type as from the property list.
 */
#include "SDK/Config/ORVLoadPropertiesConfig.h"

#include "SDK/Config/ORVFileTools.h"
#include "SDK/Config/ORVProperties.h"
#include "SDK/ORVDebugger.h"

namespace lg {

std::string ORVLoadPropertiesConfig::BaseFolder() { return ORVFileTools::DataPath() + std::string(kFolder); }

// GooglePlay gives "Android/GooglePlay/OrvaneConfig.properties"; every other channel shares
// "Android/Channel/OrvaneConfig.properties".
std::string ORVLoadPropertiesConfig::RelativePath(AppChannel channel) {
    std::string path(kPieceConfig);
    path += channel == AppChannel::GooglePlay ? kPieceGooglePlay : kPieceOtherChannels;
    path += kPieceFileName;
    path += kPieceEnding;
    return path;
}

std::vector<PlayerPrefPair> ORVLoadPropertiesConfig::GetOrvaneConfig(AppChannel channel) {
    return GetAllFromProperties(RelativePath(channel));
}

std::vector<PlayerPrefPair> ORVLoadPropertiesConfig::GetAllFromProperties(const std::string& configPath) {
    const std::string fullPath = BaseFolder() + configPath;
    ORVDebugger::LogDebug("ORV config: properties {} at {}", configPath, fullPath);
    const PropertiesMap map = ORVProperties::Load(fullPath);
    // The loader answers a missing file and a file of comments alike with an empty map, so this
    // message covers both.
    if (map.empty()) {
        ORVDebugger::LogDebug("ORV config: {} holds no entries", configPath);
        return {};
    }
    std::vector<PlayerPrefPair> pairs;
    pairs.reserve(map.size());
    for (const auto& [key, value] : map) pairs.push_back({key, PropertyValue(value)});
    return pairs;
}

}  // namespace lg
