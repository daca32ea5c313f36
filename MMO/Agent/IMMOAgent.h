#pragma once
// Everything the reward module needs from the game that hosts it. The game
// implements it and hands it over when it starts the module
// (MMOModule::Init); inside the module every call goes through
// MMOAgentManager. Ad positions and configuration keys are passed by the
// value names of the SDK layer's enumerations ("RV_Roblox_GetSkin",
// "BubbleDelta"), matched exactly.

#include <functional>
#include <string>

#include "Engine/Core/Math.h"

namespace lg {

class IMMOAgent {
public:
    virtual ~IMMOAgent() = default;

    /// The player's balance of the game's one currency (the module's diamonds).
    virtual int Diamond() = 0;
    /// Replaces the balance.
    virtual void SetDiamond(int pValue) = 0;
    /// The player's module level.
    virtual int Level() = 0;
    /// The module's user-source switch is on for this player.
    virtual bool IsMMOUser() = 0;
    /// The intro movie starts (true) or ends (false).
    virtual void MovieShow(bool pShow) = 0;
    /// The save file was replaced from the cloud: the game reloads its records.
    virtual void OverrideData() = 0;
    /// Grants `pCount` units of currency; the reward animation starts at `pPos`.
    virtual void GetBonus(Vec2 pPos, int pCount) = 0;
    /// A rewarded ad at the named position; `pDelResult(true)` when it paid.
    virtual void ShowRV(const std::string& pPos, std::function<void(bool)> pDelResult) = 0;
    /// An interstitial at the named position.
    virtual void ShowIV(const std::string& pPos) = 0;
    /// One analytics event with one parameter.
    virtual void LogEvent(const std::string& pEvent, const std::string& pKey, const std::string& pValue) = 0;
    /// The remote-configuration text of the named key.
    virtual std::string GetConfig(const std::string& pKey) = 0;
    /// Shares a text through the platform.
    virtual void Share(const std::string& pContent) = 0;
};

}  // namespace lg
