#pragma once
// The game's facade to the publisher SDK layer. For now it holds what the
// player record needs: whether the remote configuration has arrived, and the
// remote-configuration getters, which answer the built-in defaults until the
// SDK front gives remote values.

#include <map>
#include <string>

#include "SDK/ORVParamKey.h"

namespace lg {

class SDKUtilityTool {
public:
    /// True once the remote configuration arrived in this run.
    static bool IsINIT() { return isOnlineConfigReady; }

    /// The key's text.
    static std::string GetStringByOnline(ORVParamKey key);
    /// The key's integer equals 1.
    static bool GetBoolByOnline(ORVParamKey key);

    /// Stands in for the SDK front in tests: marks the remote configuration as
    /// arrived (or not) and gives the remote values it answers.
    static void SetOnlineConfigForTests(bool ready, std::map<ORVParamKey, std::string> remote = {});

private:
    /// The native SDK's answer: the remote value, or `fallback` when it has none.
    static std::string OnlineValue(ORVParamKey key, const std::string& fallback);

    static inline bool isOnlineConfigReady = false;
    static inline std::map<ORVParamKey, std::string> sRemoteValues;
};

}  // namespace lg
