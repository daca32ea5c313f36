#pragma once
// The reward module's settings (Resources/MMO/Settings/MMOConstConfig.json):
// its switches, the web service's address, the upload interval, the support
// address and the names of the remote-config keys it reads. Each key name is
// the exact value name of a remote-config key of the SDK layer, since the
// game's agent parses it into that key.

#include <string>

#include "MMO/Core/MMOConfigBase.h"

namespace lg {

class MMOConstConfig : public MMOConfigBase<MMOConstConfig> {
public:
    static constexpr const char* kTypeName = "MMOConstConfig";

    /// The module runs; replaced at start-up by the module's enable call.
    bool IsEnabled = true;
    /// The module's loading screen shows even while the module is off.
    bool KeepLoading = true;
    /// Base address of the reward web service.
    std::string ServerUrl = "https://rewards.lineguard.example/api/";
    /// Seconds between timed cloud uploads.
    int UploadInterval = 20;
    /// The support address shown and opened by the help and redeem screens.
    std::string EMail = "support@lineguard.example";
    std::string MMOMovieSwitchParam = "MMOMovieSwitch";
    std::string InvitableParam = "Invitable";
    std::string ShareContentParam = "ShareContent";
    std::string BonusLevelParam = "BonusLevel";
    std::string BonusDiamondParam = "BonusDiamond";
    std::string InviteCountParam = "InviteCount";
    std::string InviteLevelParam = "InviteLevel";
    std::string BubbleDeltaParam = "BubbleDelta";
};

}  // namespace lg
