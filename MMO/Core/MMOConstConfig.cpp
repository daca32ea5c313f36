#include "MMO/Core/MMOConstConfig.h"

#include "Engine/Template/Register.h"

namespace lg {

LG_REGISTER_RECORD(MMOConstConfig) {
    r.Field("IsEnabled", &MMOConstConfig::IsEnabled);
    r.Field("KeepLoading", &MMOConstConfig::KeepLoading);
    r.Field("ServerUrl", &MMOConstConfig::ServerUrl);
    r.Field("UploadInterval", &MMOConstConfig::UploadInterval);
    r.Field("EMail", &MMOConstConfig::EMail);
    r.Field("MMOMovieSwitchParam", &MMOConstConfig::MMOMovieSwitchParam);
    r.Field("InvitableParam", &MMOConstConfig::InvitableParam);
    r.Field("ShareContentParam", &MMOConstConfig::ShareContentParam);
    r.Field("BonusLevelParam", &MMOConstConfig::BonusLevelParam);
    r.Field("BonusDiamondParam", &MMOConstConfig::BonusDiamondParam);
    r.Field("InviteCountParam", &MMOConstConfig::InviteCountParam);
    r.Field("InviteLevelParam", &MMOConstConfig::InviteLevelParam);
    r.Field("BubbleDeltaParam", &MMOConstConfig::BubbleDeltaParam);
}

}  // namespace lg
