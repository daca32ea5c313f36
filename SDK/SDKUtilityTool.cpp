#include "SDK/SDKUtilityTool.h"

#include "Framework/Config/SheetGenCommonFunc.h"

namespace lg {

std::string SDKUtilityTool::OnlineValue(ORVParamKey key, const std::string& fallback) {
    auto it = sRemoteValues.find(key);
    return it == sRemoteValues.end() ? fallback : it->second;
}

std::string SDKUtilityTool::GetStringByOnline(ORVParamKey key) {
    return OnlineValue(key, ORVParams::DefaultText(ORVParamKeyName(key)));
}

bool SDKUtilityTool::GetBoolByOnline(ORVParamKey key) {
    // An integer read: a default that is no number passes as 0.
    int fallback = SheetGenCommonFunc::TryParseInt(ORVParams::DefaultText(ORVParamKeyName(key))).value_or(0);
    std::string answer = OnlineValue(key, std::to_string(fallback));
    return SheetGenCommonFunc::TryParseInt(answer).value_or(0) == 1;
}

void SDKUtilityTool::SetOnlineConfigForTests(bool ready, std::map<ORVParamKey, std::string> remote) {
    isOnlineConfigReady = ready;
    sRemoteValues = std::move(remote);
}

}  // namespace lg
