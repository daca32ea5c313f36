#pragma once
// The per-app configuration file of the iOS build: a property list under
// the data folder, in a folder per region.

#include <string>
#include <string_view>
#include <vector>

#include "SDK/Config/PlayerPrefPair.h"

namespace lg {

class ORVLoadPlistConfig {
public:
    /// Put after the data folder, before the region.
    static constexpr std::string_view kRegionPrefix = "/iOS_";
    static constexpr std::string_view kEnding = ".plist";

    /// The data folder, region, the SDK's folder, the file and the ending, joined.
    static std::string ConfigPath(const std::string& configFile, const std::string& region);
    static std::vector<PlayerPrefPair> GetOrvaneConfig(const std::string& configFile, const std::string& region);
    /// The top dictionary of the property list at `configPath`, one pair per
    /// entry in file order; a real number is kept in single precision. A
    /// missing file is one engine error line and no pairs; so is one that
    /// is not a property list with a dictionary on top.
    static std::vector<PlayerPrefPair> GetAllFromPlist(const std::string& configPath);
};

}  // namespace lg
