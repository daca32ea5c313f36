#pragma once
// The SDK facade's reward module: MMOModule, made at start-up and started
// with the game's agent. It is the facade's module unless a test registers
// another. Before start-up has made the module (or without a world) each
// call answers as a module that is switched off would: the level start and
// end go on at once (the end with true), nothing is accessible, the level
// reward has no open task to look at.

#include "SDK/IRewardModule.h"

namespace lg {

class IMMOAgent;
class MMOModule;

class MMORewardModule final : public IRewardModule {
public:
    /// The agent the module is started with; the game registers its own.
    static void SetAgent(IMMOAgent* pAgent) { sAgent = pAgent; }
    static IMMOAgent* Agent() { return sAgent; }
    /// Off: the module starts switched off (no loading screen, no login,
    /// nothing accessible), for tools and tests of the game alone.
    static void SetEnabled(bool pEnabled) { sEnabled = pEnabled; }

    void SubscribeEvents(Events events) override;
    void EnableMMO(bool enable, bool showUI) override;
    void Init(std::function<void()> initOver) override;
    void StartGame(std::function<void()> pDelStartOver) override;
    void EndGame(std::function<void(bool)> pDelEndOver, bool pIsPerfect) override;
    void SetMMOUI(MMOBtns* mmoBtns, MMOLevelBar* mmoLevelBar) override;
    void ShowTip(const std::string& tipStr) override;
    void RewardGet(bool isRewardGet) override;
    void DeleteAccount(std::function<void(bool)> callback) override;
    bool IsAccessible() override;
    int GetRewardDiamondOfLevel(int key, int mmoLevel) override;
    void WatchRVSuccessfully() override;
    void LogMMOUser(bool isActive) override;

private:
    static inline IMMOAgent* sAgent = nullptr;
    static inline bool sEnabled = true;
};

}  // namespace lg
