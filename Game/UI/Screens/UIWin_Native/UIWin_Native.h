#pragma once
// A second level-complete screen: the win screen with a native ad asked for
// at every opening, a plus-one button, and a claim that closes the screen at
// once and goes on behind an interstitial without telling the reward
// module. The native-ad request waits 0.1 s after the opening; closing the
// screen cancels a request still waiting, so no ad appears over whatever
// comes next. The reward is granted once per opening, as on UIWin.

#include "Game/UI/Screens/UIWin/WinScreenBase.h"

namespace lg {

class UIWin_Native : public WinScreenBase {
public:
    static constexpr float kNativeDelay = 0.1f;
    /// The native-ad position text of this screen.
    static constexpr const char* kNativePosition = "Native_Stage_Success";
    static constexpr const char* kShowNativeOperation = "ShowNativeNow";

    void ListenerRemove() override;
    void Binding() override;
    void SetData() override;
    void ListenerAdd() override;

    /// Asks for the native ad in the screen's area 0.1 s from now.
    void ShowNative();
    void ShowNativeNow();
    void OnADKeyClick();
    void OnNextClick();
    void OnAdCoinClick();

    static void DefineType(TypeBuilder<UIWin_Native>& t);

protected:
    void ClaimFromAd() override { OnNextClick(); }

private:
    Handle<Button> mAddOneButton;
};

}  // namespace lg
