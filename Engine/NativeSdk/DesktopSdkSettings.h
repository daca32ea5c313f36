#pragma once
// What the desktop native SDK answers and how its simulated ads look:
// "Settings/DesktopNativeSdk" (shipped), and the remote-configuration values
// of the optional "Settings/DesktopRemoteConfig" (a file a developer puts in
// a resource root of their own, `--resources`, to try remote values).

#include <map>
#include <string>

namespace lg {

struct DesktopSdkTexts {
    std::string adTitle = "Advertisement";
    std::string interstitialBody;
    std::string interstitialCountdown;  // "{0}": the seconds left
    std::string rewardedBody;
    std::string rewardedCountdown;
    std::string close;
    std::string banner;
    std::string native;
};

struct DesktopSdkSettings {
    static constexpr const char* kPath = "Settings/DesktopNativeSdk";
    static constexpr const char* kRemotePath = "Settings/DesktopRemoteConfig";

    /// Init reports failure (and the remote configuration with it).
    bool initFails = false;
    /// No ad is ever available: every show fails at once.
    bool noFill = false;
    /// The channel's value name GetChannel answers.
    std::string channel = "None";
    /// The user source the user-source callbacks hear.
    std::string userSource = "organic";
    std::string campaign;
    float interstitialSeconds = 2.0f;
    float rewardedSeconds = 5.0f;
    /// Feature switches by key; a key not listed is off.
    std::map<std::string, bool> functionSwitches;
    /// Remote values by key, as texts; a key not listed answers the default.
    std::map<std::string, std::string> remote;
    DesktopSdkTexts texts;

    /// Both files over these defaults; a bad value is one warning line and keeps its default.
    static DesktopSdkSettings Load();
};

}  // namespace lg
