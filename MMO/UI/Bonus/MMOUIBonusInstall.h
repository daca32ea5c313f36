#pragma once
// The install bonus pop-up on the levels the remote bonus list names: a
// fixed amount (the remote BonusDiamond value) for a rewarded ad. Yes plays
// the ad and closes, granting only when it paid; No plays an interstitial
// and closes. One grant and one close per opening, as the diamond bonus
// (MMOUIBonusGeneral); an amount below 1 from the remote configuration
// grants nothing.

#include "Engine/Core/Handle.h"
#include "Engine/Tween/TweenHandle.h"
#include "MMO/UI/MMOUIPop.h"
#include "MMO/UI/Widgets/MMOGrantGuard.h"

namespace lg {

class Button;
class Text;

class MMOUIBonusInstall : public MMOUIPop {
public:
    void OnInit() override;
    void OnOpen() override;
    int BonusNum() const { return mBonusNum; }
    void OnClickYes();
    void OnClickNo();
    void WatchResult(bool pResult);

    const MMOGrantGuard& Guard() const { return mGuard; }

    static void DefineType(TypeBuilder<MMOUIBonusInstall>& t);

protected:
    /// Closed: its own animations stop with it.
    void OnDisable() override;

private:
    void SetButtons(bool pOn);

    Handle<Text> mTxtTitle;
    Handle<Text> mTxtBonus;
    Handle<Button> mBtnYes;
    Handle<Button> mBtnNo;
    int mBonusNum = 1000;
    MMOGrantGuard mGuard;
    TweenHandle mPulse;
};

}  // namespace lg
