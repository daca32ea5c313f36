/*
 * Lists the settings fields under the names they have in the JSON file. MMOConfigBase::Instance
 * creates the object with its defaults and then loads the file over it by way of this list, so a
 * new setting needs both a member in the class and a line here.
 */
#include "MMO/Core/MMOConstConfig.h"

#include "Engine/Template/Register.h"

namespace lg {

LG_REGISTER_RECORD(MMOConstConfig) {
    // The quoted name is matched against the file, and the member pointer says where the value
    // goes. Renaming the member leaves existing files readable; changing the quoted name does not.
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
    r.Field("RequestUrlFormat", &MMOConstConfig::RequestUrlFormat);
    r.Field("RequestMethod", &MMOConstConfig::RequestMethod);
    r.Field("RequestHeaderName", &MMOConstConfig::RequestHeaderName);
    r.Field("RequestHeaderValue", &MMOConstConfig::RequestHeaderValue);
    r.Field("APILogin", &MMOConstConfig::APILogin);
    r.Field("APISetLevel", &MMOConstConfig::APISetLevel);
    r.Field("APISetUserData", &MMOConstConfig::APISetUserData);
    r.Field("APISetInvite", &MMOConstConfig::APISetInvite);
    r.Field("APIInviteProgress", &MMOConstConfig::APIInviteProgress);
    r.Field("APIQueryRank", &MMOConstConfig::APIQueryRank);
    r.Field("APIDeleteUser", &MMOConstConfig::APIDeleteUser);
    r.Field("APISetRobloxID", &MMOConstConfig::APISetRobloxID);
    // The class gives this field and the next two no default text, so without their lines here
    // they would stay empty even when the file holds them.
    r.Field("AesKey", &MMOConstConfig::AesKey);
    r.Field("AesIV", &MMOConstConfig::AesIV);
    r.Field("DesKey", &MMOConstConfig::DesKey);
}

}  // namespace lg
