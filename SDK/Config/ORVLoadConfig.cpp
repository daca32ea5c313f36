#include "SDK/Config/ORVLoadConfig.h"

#include "Framework/Config/BlankText.h"
#include "SDK/Config/MaskedValue.h"
#include "SDK/Config/ORVLoadPlistConfig.h"
#include "SDK/Config/SDKConstants.h"
#include "SDK/Config/StaticStringsKey.h"
#include "SDK/ORVDebugger.h"

namespace lg {
namespace {

/// ASCII only: key names are ASCII, and no locale may change what matches.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

constexpr int kNames = int(std::size(ConfigKeys::kAll));
constexpr int kSharedNativeName = 14;  // 0-based: the rendered native ad, sharing with 13

}  // namespace

int ORVLoadConfig::ValueIndexOfName(int nameIndex) {
    return nameIndex < kSharedNativeName ? nameIndex : nameIndex - 1;
}

std::vector<PlayerPrefPair> ORVLoadConfig::ParseAndroidConfig() { return ParseAndroidConfig(kDefaultChannel); }

std::vector<PlayerPrefPair> ORVLoadConfig::ParseAndroidConfig(AppChannel channel) {
    std::vector<PlayerPrefPair> pairs = ORVLoadPropertiesConfig::GetOrvaneConfig(channel);
    ParseConfigsInner(pairs);
    return pairs;
}

std::vector<PlayerPrefPair> ORVLoadConfig::ParseiOSConfig() { return ParseiOSConfigInner(); }

std::vector<PlayerPrefPair> ORVLoadConfig::ParseiOSConfigInner() {
    std::vector<PlayerPrefPair> pairs =
        ORVLoadPlistConfig::GetOrvaneConfig(std::string(kPlistFileName), std::string(kPlistRegion));
    ParseConfigsInner(pairs);
    return pairs;
}

std::string ORVLoadConfig::GetConfigByKey(const std::string& key, AppChannel channel) {
    for (const PlayerPrefPair& pair : ParseAndroidConfig(channel))
        if (pair.Key == key) return pair.Value.ToText();
    return std::string(kBlankText);
}

void ORVLoadConfig::ParseConfigsInner(const std::vector<PlayerPrefPair>& pairs) {
    ORVDebugger::LogDebug("ORV config: reading {} entries", pairs.size());
    for (const PlayerPrefPair& pair : pairs) {
        const std::string value = pair.Value.ToText();
        const std::string key = Lower(pair.Key);
        for (int i = 0; i < kNames; ++i) {
            if (key != Lower(ConfigKeys::kAll[i])) continue;
            *StaticStringsKey::kValues[ValueIndexOfName(i)] = value;
            ORVDebugger::LogDebug("ORV config: {} = {}", pair.Key, MaskedValue(value));
            break;
        }
    }
    ORVDebugger::LogDebug("ORV config: read");
}

}  // namespace lg
