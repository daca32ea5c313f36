/*
 * Moves a tappable bubble up the screen with one tween and closes when the tween completes or the
 * bubble is tapped. mTapped and the killed tween keep those two endings apart, so a tap is
 * reported once.
 */
#include "MMO/UI/Bonus/MMOUIBubble.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "MMO/Core/MMORandom.h"

namespace lg {

RectTransform* MMOUIBubble::Bubble() const { return mRctBubble.Get(); }

void MMOUIBubble::OnInit() { BindBtn(mBtnBubble.Get(), [this] { OnClickBubble(); }); }

void MMOUIBubble::OnOpen() {
    mTapped = false;
    mFloat.Kill(false);
    RectTransform* bubble = mRctBubble.Get();
    if (!bubble) return;
    bubble->Owner().SetActive(true);
    // The two x values are drawn separately, so the path may slant; y runs from -1320 to 1320,
    // which is 264 units a second.
    bubble->SetAnchoredPosition({float(MMORandom::Range(kMinX, kMaxXExclusive)), -kEdgeY});
    const Vec2 to{float(MMORandom::Range(kMinX, kMaxXExclusive)), kEdgeY};
    Handle<MMOUIBubble> self(this);
    mFloat = Tweens::AnchorPos(*bubble, to, kFloatSeconds).SetEase(Ease::Linear).SetOwner(this).OnComplete([self] {
        if (self && self->IsOpened()) self->Close();
    });
}

void MMOUIBubble::OnClickBubble() {
    if (mTapped || !IsOpened()) return;
    mTapped = true;
    mFloat.Kill(false);
    if (DelClickBubble) {
        // A copy, so the action may replace DelClickBubble while it runs. The bubble is still open
        // at that point and closes afterwards.
        std::function<void()> action = DelClickBubble;
        action();
    }
    Close();
}

void MMOUIBubble::OnDisable() {
    mFloat.Kill(false);
}

void MMOUIBubble::DefineType(TypeBuilder<MMOUIBubble>& t) {
    t.Base<MMOUIBase>();
    t.Field("mRctBubble", &MMOUIBubble::mRctBubble);
    t.Field("mBtnBubble", &MMOUIBubble::mBtnBubble);
}

LG_REGISTER_COMPONENT(MMOUIBubble) { MMOUIBubble::DefineType(t); }

}  // namespace lg
