/*
 * Reads remote configuration and reports analytics, both through MMOAgentManager. The
 * configuration readers are layered: the flag is read from the number and the number from the
 * text, so all three see the same agent value. The Log methods supply the event name, and mostly
 * the key too, and pass through one helper, Send.
 */
#include "MMO/Agent/MMOInnerSDKManager.h"

#include "Framework/Config/SheetGenCommonFunc.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Agent/MMOEventNames.h"

namespace lg {
namespace {

void Send(const std::string& pEvent, const std::string& pKey, const std::string& pValue) {
    MMOAgentManager::Instance().LogEvent(pEvent, pKey, pValue);
}

}  // namespace

std::string MMOInnerSDKManager::GetConfigString(std::string_view pKey) {
    return MMOAgentManager::Instance().GetConfig(std::string(pKey));
}

// Text that does not parse gives 0, so a caller cannot tell a missing number from a configured
// zero.
int MMOInnerSDKManager::GetConfigInt(std::string_view pKey) {
    return SheetGenCommonFunc::TryParseInt(GetConfigString(pKey)).value_or(0);
}

// Just the number 1 counts as true: "1" and "01" do, while "2" and "true" read as false.
bool MMOInnerSDKManager::GetConfigBool(std::string_view pKey) { return GetConfigInt(pKey) == 1; }

void MMOInnerSDKManager::LogRobuxAction(const std::string& v) { Send(MMOEventID::Robux_Action, MMOEventKey::RobuxAction, v); }
void MMOInnerSDKManager::LogUserType(const std::string& v) { Send(MMOEventID::User_type, MMOEventKey::Usertype, v); }
void MMOInnerSDKManager::LogUserGender(const std::string& v) { Send(MMOEventID::User_Gender, MMOEventKey::Gender, v); }
void MMOInnerSDKManager::LogInviteAction(const std::string& v) { Send(MMOEventID::Invite_Action, MMOEventKey::Invite, v); }
void MMOInnerSDKManager::LogInviteNum(const std::string& pKey, int v) { Send(MMOEventID::Invite_num, pKey, std::to_string(v)); }
void MMOInnerSDKManager::LogResultPage(const std::string& v) { Send(MMOEventID::Result_Page, MMOEventKey::Result, v); }
void MMOInnerSDKManager::LogInstallRV(const std::string& v) { Send(MMOEventID::Install_rv, MMOEventKey::Install_rv, v); }
void MMOInnerSDKManager::LogClaimSkin(const std::string& v) { Send(MMOEventID::Claim_skin, MMOEventKey::skinClaim, v); }
void MMOInnerSDKManager::LogRVBtnShow(const std::string& v) { Send(MMOEventID::Rv_Button_Show, MMOEventUse::kAdButtonKey, v); }

std::string MMOInnerSDKManager::BonusEventName(MMOBonusType pType) {
    switch (pType) {
        case MMOBonusType::LevelProgress: return MMOEventID::LevelClear_Bonus;
        case MMOBonusType::PerfectPass: return MMOEventID::Stage_Combo;
        case MMOBonusType::Bubble: return MMOEventID::Special_Bonus;
    }
    // Reached for a value that matches no case. With no default label, compilers can warn when a
    // new bonus type is left out of the switch.
    return {};
}

void MMOInnerSDKManager::LogGeneralBonusRV(MMOBonusType pType, bool pShowOrClick) {
    // The name serves twice, as the event and as the start of the value: Bubble with false sends
    // "Special_Bonus", "Bonus", "Special_Bonus_Click".
    const std::string name = BonusEventName(pType);
    Send(name, MMOEventUse::kBonusKey, name + (pShowOrClick ? MMOEventUse::kShowSuffix : MMOEventUse::kClickSuffix));
}

void MMOInnerSDKManager::LogEvent(const std::string& pEvent) {
    Send(pEvent, MMOEventUse::kPlainEventKey, MMOEventUse::kPlainEventValue);
}

}  // namespace lg
