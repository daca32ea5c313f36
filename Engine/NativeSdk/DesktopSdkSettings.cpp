/*
 * Lays two JSON resources over the defaults declared in the structs. Load takes the main file
 * field by field through Read and ReadSeconds, so a mistyped field costs only itself, then turns
 * each usable entry of the optional remote file into text. A value that cannot be used is logged
 * and skipped, and Load carries on to return a full set of settings.
 */
#include "Engine/NativeSdk/DesktopSdkSettings.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"

namespace lg {
namespace {

using Json = nlohmann::json;

// A missing key is silent, since the default is a valid answer. On a wrong type get throws before
// the assignment, so `out` keeps what it held.
template <typename T>
void Read(const Json& json, const char* key, T& out, const char* file) {
    auto it = json.find(key);
    if (it == json.end()) return;
    try {
        out = it->get<T>();
    } catch (const Json::exception&) {
        Log::Warn("{}: '{}' has the wrong type; the default stays", file, key);
    }
}

// Starts from the current value, so a missing or mistyped key passes the range check unchanged and
// earns no second warning. Values out of range are refused, not clamped: 600 is taken, 601 leaves
// the default.
void ReadSeconds(const Json& json, const char* key, float& out, const char* file) {
    float seconds = out;
    Read(json, key, seconds, file);
    if (std::isfinite(seconds) && seconds >= 0 && seconds <= 600) out = seconds;
    else Log::Warn("{}: '{}' must be 0 to 600 seconds; the default stays", file, key);
}

/// A remote value as the text the native side keeps: numbers in decimal, flags as 1 or 0.
bool RemoteText(const Json& value, std::string& out) {
    // For example true becomes "1", 12 becomes "12" and 0.5 becomes "0.5". Null, arrays and
    // objects return false and leave `out` alone.
    if (value.is_string()) out = value.get<std::string>();
    else if (value.is_boolean()) out = value.get<bool>() ? "1" : "0";
    else if (value.is_number_integer()) out = std::to_string(value.get<int64_t>());
    else if (value.is_number()) out = value.dump();
    else return false;
    return true;
}

}  // namespace

DesktopSdkSettings DesktopSdkSettings::Load() {
    DesktopSdkSettings s;
    std::string error;
    if (auto asset = Resources::Load<JsonAsset>(kPath, &error)) {
        const Json& j = asset->json;
        Read(j, "initFails", s.initFails, kPath);
        Read(j, "noFill", s.noFill, kPath);
        Read(j, "channel", s.channel, kPath);
        Read(j, "userSource", s.userSource, kPath);
        Read(j, "campaign", s.campaign, kPath);
        ReadSeconds(j, "interstitialSeconds", s.interstitialSeconds, kPath);
        ReadSeconds(j, "rewardedSeconds", s.rewardedSeconds, kPath);
        // The map is read as a whole: one entry that is not a flag rejects them all, and the empty
        // default stays.
        Read(j, "functionSwitches", s.functionSwitches, kPath);
        if (auto texts = j.find("texts"); texts != j.end() && texts->is_object()) {
            DesktopSdkTexts& t = s.texts;
            Read(*texts, "adTitle", t.adTitle, kPath);
            Read(*texts, "interstitialBody", t.interstitialBody, kPath);
            Read(*texts, "interstitialCountdown", t.interstitialCountdown, kPath);
            Read(*texts, "rewardedBody", t.rewardedBody, kPath);
            Read(*texts, "rewardedCountdown", t.rewardedCountdown, kPath);
            Read(*texts, "close", t.close, kPath);
            Read(*texts, "banner", t.banner, kPath);
            Read(*texts, "native", t.native, kPath);
        }
    } else {
        Log::Warn("Desktop native SDK: {}; built-in settings", error);
    }
    // The remote values are optional: no file is no remote value.
    if (Resources::Exists<JsonAsset>(kRemotePath)) {
        auto remote = Resources::Load<JsonAsset>(kRemotePath);
        if (remote && remote->json.is_object()) {
            for (const auto& [key, value] : remote->json.items()) {
                std::string text;
                // Skipped before conversion, so a note of any JSON type draws no warning.
                if (key == "comment") continue;
                if (RemoteText(value, text)) s.remote[key] = text;
                else Log::Warn("{}: '{}' is not a text, number or flag; left out", kRemotePath, key);
            }
        } else if (remote) {
            Log::Warn("{}: not a JSON object; no remote values", kRemotePath);
        }
    }
    return s;
}

}  // namespace lg
