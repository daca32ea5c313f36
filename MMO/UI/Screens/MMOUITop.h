#pragma once
// The module's top bar above its main pop-up: the player's diamonds (shown
// as Robux) in a resource bar, and a help button. The task and daily-claim
// screens fly diamonds into DiamondBar.

#include "Engine/Core/Handle.h"
#include "MMO/UI/MMOUIBase.h"

namespace lg {

class Button;
class ResBar;

class MMOUITop : public MMOUIBase {
public:
    void OnInit() override;
    void OnOpen() override;

    ResBar* DiamondBar() const;
    /// A second bar that no operation uses.
    ResBar* CoinBar() const;

    static void DefineType(TypeBuilder<MMOUITop>& t);

private:
    Handle<Button> mBtnHelp;
    Handle<ResBar> mDimondBar;
    Handle<ResBar> mCoinBar;
};

}  // namespace lg
