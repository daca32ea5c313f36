#pragma once
// Base of the module's pop-up screens: a panel (mCvsBg) that fades and
// scales in at every opening and out before it closes. The close button,
// when there is one, plays the exit.

#include "Engine/Core/Handle.h"
#include "Engine/Tween/TweenHandle.h"
#include "MMO/UI/MMOUIBase.h"

namespace lg {

class Button;
class CanvasGroup;
class RectTransform;

class MMOUIPop : public MMOUIBase {
public:
    static constexpr float kPopSeconds = 0.3f;

    void OnInit() override;
    /// The entrance: alpha 0 -> 1 and scale 0 -> 1 (ease OutBack).
    void OnOpen() override;
    /// The exit: alpha -> 0 and scale -> 0 (ease InBack), then Close. The
    /// pop-up stays open and covering meanwhile; a second call while the
    /// exit plays, or on a closed pop-up, does nothing.
    void PopOut();
    /// The exit is playing.
    bool IsPoppingOut() const { return mIsPoppingOut; }
    /// Open, its entrance over and no exit playing: what a player taps.
    bool IsSettled() const;

    static void DefineType(TypeBuilder<MMOUIPop>& t);

protected:
    Handle<CanvasGroup> mCvsBg;
    Handle<Button> mBtnClose;
    Handle<RectTransform> mRctBg;

private:
    void KillTweens();

    TweenHandle mFade;
    TweenHandle mScale;
    bool mIsPoppingOut = false;
};

}  // namespace lg
