#pragma once
// The module's one way to its host: holds the agent the game handed over and
// forwards every operation to it. Before an agent is set (or if the game
// hands over none) each operation writes one error line and answers
// neutrally: a balance of 0, level 1, not a module user, a rewarded ad that
// did not pay (answered at once), no interstitial, the empty text.
//
// It also connects the task rules' host (MMOTaskHost): balance, level and
// remote numbers come from the agent from Init on.

#include <functional>
#include <string>

#include "MMO/Agent/IMMOAgent.h"
#include "MMO/Core/MMONormalSingleton.h"

namespace lg {

class MMOAgentManager : public IMMOAgent, public MMONormalSingleton<MMOAgentManager> {
public:
    /// Keeps `pAgent` (not owned: the game's agent lives for the process).
    void Init(IMMOAgent* pAgent);
    bool HasAgent() const { return mAgent != nullptr; }

    int Diamond() override;
    void SetDiamond(int pValue) override;
    int Level() override;
    bool IsMMOUser() override;
    void MovieShow(bool pShow) override;
    void OverrideData() override;
    void GetBonus(Vec2 pPos, int pCount) override;
    void ShowRV(const std::string& pPos, std::function<void(bool)> pDelResult) override;
    void ShowIV(const std::string& pPos) override;
    void LogEvent(const std::string& pEvent, const std::string& pKey, const std::string& pValue) override;
    std::string GetConfig(const std::string& pKey) override;
    void Share(const std::string& pContent) override;

private:
    /// The agent, or null after one error line naming the operation.
    IMMOAgent* Agent(const char* pOperation) const;

    IMMOAgent* mAgent = nullptr;
};

}  // namespace lg
