#pragma once
// The reward module's settings (Resources/MMO/Settings/MMOConstConfig.json):
// its switches, the web service's address, the upload interval, the support
// address and the names of the remote-config keys it reads. Each key name is
// the exact value name of a remote-config key of the SDK layer, since the
// game's agent parses it into that key. The web protocol's settings (the
// address format, method, header, API names and the cipher keys) are shared
// with the reward web service and must match it.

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

    // ---- The web protocol, shared with the service
    /// A request's address: {0} the service address, {1} the API name.
    std::string RequestUrlFormat = "{0}{1}";
    /// The HTTP method of every request.
    std::string RequestMethod = "POST";
    /// The one header every request carries.
    std::string RequestHeaderName = "Content-Type";
    std::string RequestHeaderValue = "application/json";
    /// The name of each API.
    std::string APILogin = "login";
    std::string APISetLevel = "set_level";
    std::string APISetUserData = "set_user_data";
    std::string APISetInvite = "set_invite";
    std::string APIInviteProgress = "invite_progress";
    std::string APIQueryRank = "query_rank";
    std::string APIDeleteUser = "delete_user";
    std::string APISetRobloxID = "set_roblox_id";
    /// The web cipher's key (16 lowercase letters) and vector (16 digits),
    /// and the cloud save's key (8 lowercase letters, also its vector). Only
    /// the settings file holds their values: without it nothing is
    /// enciphered, so nothing is sent. Never logged or shown.
    std::string AesKey;
    std::string AesIV;
    std::string DesKey;
};

}  // namespace lg
