#pragma once
// The diamond bonus pop-up after a level (a level-bar spot reached, a
// perfect pass) or a tapped bubble: take a random amount, or watch a
// rewarded ad for twice as much. The diamonds belong to the game and are
// granted through the agent.
//
// One grant and one close per opening: the first of the two buttons (or a
// paid ad) begins the grant and disables both; a second tap, an ad result
// after the grant or the close, or one for an earlier opening, does
// nothing. An ad that does not pay leaves the pop-up as it was.

#include <string>

#include "Engine/Core/Handle.h"
#include "Engine/Tween/TweenHandle.h"
#include "MMO/UI/MMOBonusType.h"
#include "MMO/UI/MMOUIPop.h"
#include "MMO/UI/Widgets/MMOGrantGuard.h"

namespace lg {

class Button;
class Text;

class MMOUIBonusGeneral : public MMOUIPop {
public:
    /// Balances from here on give less, the nearer they are to kBalanceCap.
    static constexpr int kHighBalance = 95000;
    static constexpr int kBalanceCap = 100000;
    static constexpr int kLowMin = 55;
    static constexpr int kLowMaxExclusive = 100;

    void OnInit() override;
    void OnOpen() override;
    void SetType(MMOBonusType pType);
    MMOBonusType Type() const { return mBonusType; }
    int BonusNum() const { return mBonusNum; }
    /// The rewarded-ad position of the current type.
    std::string GetRVPosStr() const;
    void OnClickAd();
    void OnClickNo();
    void WatchResult(bool pResult);

    /// The plain amount for a balance: 55..99 below 95000, then less the
    /// nearer the balance is to 100000, never below 1.
    static int DrawBonus(int pDiamond);
    /// The title's text id for a type.
    static const char* TitleKey(MMOBonusType pType);

    const MMOGrantGuard& Guard() const { return mGuard; }

    static void DefineType(TypeBuilder<MMOUIBonusGeneral>& t);

protected:
    /// Closed: its own animations stop with it.
    void OnDisable() override;

private:
    void Grant(int pAmount);
    void SetButtons(bool pOn);

    Handle<Text> mTxtTitle;
    Handle<Text> mTxtBonus;
    Handle<Text> mTxtAdBonus;
    Handle<Button> mBtnAd;
    Handle<Button> mBtnNo;
    MMOBonusType mBonusType = MMOBonusType::LevelProgress;
    int mBonusNum = 55;
    MMOGrantGuard mGuard;
    TweenHandle mPulse;
};

}  // namespace lg
