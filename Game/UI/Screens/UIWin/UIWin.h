#pragma once
// The level-complete screen of the basic levels. It grants the level's
// reward once per opening: "no thanks" (or "next") grants the base reward;
// the rewarded ad grants the base reward and then the needle's extra part.
// A second claim in the same opening, or an ad result that comes back after
// the claim or after the screen closed, grants nothing. One second after
// the claim the finished level goes, the screen closes and the next level
// loads behind an interstitial.

#include "Framework/Core/EventUtil.h"
#include "Game/UI/Screens/UIWin/WinScreenBase.h"

namespace lg {

class PairItemActive;

class UIWin : public WinScreenBase {
public:
    /// The delayed call that leads on to the next level.
    static constexpr const char* kPassLevelOperation = "MMOPassLevel";
    static constexpr float kPassLevelDelay = 1.0f;

    void ListenerRemove() override;
    void Binding() override;
    void SetData() override;
    void ListenerAdd() override;

    void SetMMOState();
    void OnChageRobux(const EventArg& payload);
    void OnNextClick();
    void OnAdCoinClick();
    void MMOPassLevel();

    bool IsAdRewarded() const { return mIsAdRewarded; }

    static void DefineType(TypeBuilder<UIWin>& t);

protected:
    void ClaimFromAd() override;

private:
    Handle<PairItemActive> mCurrencyPair;
    Handle<SceneObject> mInputBlocker;
    bool mIsAdRewarded = false;
};

}  // namespace lg
