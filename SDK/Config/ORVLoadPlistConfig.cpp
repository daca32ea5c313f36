/*
 * Builds the path of one region's property list and turns the file's top dictionary into key and
 * value pairs. GetOrvaneConfig joins the two steps, and a failure ends in one logged error and an
 * empty list, never an exception of its own.
 */
#include "SDK/Config/ORVLoadPlistConfig.h"

#include <filesystem>

#include "Engine/Core/Log.h"
#include "Engine/Storage/PropertyList.h"
#include "SDK/Config/ORVFileTools.h"
#include "SDK/Config/ORVLoadPropertiesConfig.h"

namespace lg {

// Region "GB" with file "OrvaneConfig" gives the data folder followed by
// "/iOS_GB/OrvaneSDK/OrvaneConfig.plist".
std::string ORVLoadPlistConfig::ConfigPath(const std::string& configFile, const std::string& region) {
    return ORVFileTools::DataPath() + std::string(kRegionPrefix) + region +
           std::string(ORVLoadPropertiesConfig::kFolder) + configFile + std::string(kEnding);
}

std::vector<PlayerPrefPair> ORVLoadPlistConfig::GetOrvaneConfig(const std::string& configFile,
                                                                const std::string& region) {
    return GetAllFromPlist(ConfigPath(configFile, region));
}

std::vector<PlayerPrefPair> ORVLoadPlistConfig::GetAllFromPlist(const std::string& configPath) {
    // The error-code overload reports a failed lookup as false instead of throwing, so an
    // unreachable path takes the missing-file branch.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(configPath, ec)) {
        Log::Error("{}: no property list of the SDK's configuration there", configPath);
        return {};
    }
    std::string error;
    std::optional<PropertyValue> plist = PropertyList::ReadFile(configPath, error);
    // Null both when reading failed and when the top value is of another kind; the log line below
    // tells the two apart.
    const PropertyDict* dict = plist ? plist->As<PropertyDict>() : nullptr;
    if (!dict) {
        Log::Error("{}: not the SDK's configuration ({})", configPath,
                   plist ? "the top value is no dictionary" : error);
        return {};
    }
    std::vector<PlayerPrefPair> pairs;
    pairs.reserve(dict->entries.size());
    for (const auto& [key, value] : dict->entries) {
        // 0.1 becomes 0.1f, about 0.10000000149; other kinds pass through unchanged.
        if (const double* real = value.As<double>()) pairs.push_back({key, PropertyValue(float(*real))});
        else pairs.push_back({key, value});
    }
    return pairs;
}

}  // namespace lg
