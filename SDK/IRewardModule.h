#pragma once
// What the SDK utility facade asks of the reward module. The facade's own
// is MMOModule (SDK/MMORewardModule); tests register a recording one
// (SDKUtilityTool::SetRewardModule).

#include <functional>
#include <string>

namespace lg {

class MMOBtns;
class MMOLevelBar;

class IRewardModule {
public:
    /// The module's three events toward the game.
    struct Events {
        std::function<void()> onEnter;    // its screens open
        std::function<void()> onExit;     // and close
        std::function<void()> onInvited;  // a friend accepted an invitation
    };

    virtual ~IRewardModule() = default;

    virtual void SubscribeEvents(Events events) = 0;
    virtual void EnableMMO(bool enable, bool showUI) = 0;
    /// Starts the module; `initOver` runs once when its loading is over.
    virtual void Init(std::function<void()> initOver) = 0;
    virtual void StartGame(std::function<void()> pDelStartOver) = 0;
    /// A level was passed; `pDelEndOver` gets whether a native ad should show on the win screen.
    virtual void EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect) = 0;
    virtual void SetMMOUI(MMOBtns* mmoBtns, MMOLevelBar* mmoLevelBar) = 0;
    virtual void ShowTip(const std::string& tipStr) = 0;
    virtual void RewardGet(bool isRewardGet) = 0;
    virtual void DeleteAccount(std::function<void(bool)> callback) = 0;
    virtual bool IsAccessible() = 0;
    virtual int GetRewardDiamondOfLevel(int key, int mmoLevel) = 0;
    /// A rewarded ad paid out.
    virtual void WatchRVSuccessfully() = 0;
    /// Whether the player counts as a module user.
    virtual void LogMMOUser(bool isActive) = 0;
};

}  // namespace lg
