#pragma once
// The module's remote-configuration readers and analytics events, over the
// agent: texts turned into numbers and flags, and each analytics operation
// one event of the module's vocabulary (MMOEventNames.h).

#include <string>
#include <string_view>

#include "MMO/Core/MMONormalSingleton.h"
#include "MMO/UI/MMOBonusType.h"

namespace lg {

class MMOInnerSDKManager : public MMONormalSingleton<MMOInnerSDKManager> {
public:
    /// The agent's text for the key.
    std::string GetConfigString(std::string_view pKey);
    /// The text as a decimal whole number (blanks around it, a plus sign and
    /// leading zeros allowed); 0 when it is not one or is out of range.
    int GetConfigInt(std::string_view pKey);
    /// GetConfigInt is 1.
    bool GetConfigBool(std::string_view pKey);

    void LogRobuxAction(const std::string& pValue);
    void LogUserType(const std::string& pValue);
    void LogUserGender(const std::string& pValue);
    void LogInviteAction(const std::string& pValue);
    void LogInviteNum(const std::string& pKey, int pValue);
    void LogResultPage(const std::string& pValue);
    void LogInstallRV(const std::string& pValue);
    void LogClaimSkin(const std::string& pValue);
    void LogRVBtnShow(const std::string& pValue);
    /// The bonus pop-up of `pType` was shown (true) or its ad was taken (false).
    void LogGeneralBonusRV(MMOBonusType pType, bool pShowOrClick);
    /// An event with the fixed key and value.
    void LogEvent(const std::string& pEvent);

    /// The event name of a bonus type; empty for a value outside the three.
    static std::string BonusEventName(MMOBonusType pType);
};

}  // namespace lg
