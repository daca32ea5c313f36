#pragma once
// The game's side of the reward module: everything the module asks of its
// host, mapped onto the game. The module's diamonds are the game's one
// currency, its level is the player record's module level, ads and remote
// configuration go through the SDK facade, and a save file replaced from
// the cloud reloads the game's record. GameController hands it to the SDK
// layer at start-up, which hands it to the module.
//
// A position or key name that is not one of the SDK's value names is one
// error line and a neutral answer: the rewarded ad did not pay, no
// interstitial, the empty text.

#include "Framework/Core/Singleton.h"
#include "MMO/Agent/IMMOAgent.h"

namespace lg {

class MMOManager : public Singleton<MMOManager>, public IMMOAgent {
public:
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
};

}  // namespace lg
