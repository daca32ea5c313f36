/*
 * Plays one sequence per opening that moves and fades the panel, then closes the screen from the
 * sequence's completion. The text is set separately through SetTip and does not touch the
 * animation, which restarts in OnOpen.
 */
#include "MMO/UI/Screens/MMOUITip.h"

#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "MMO/Data/MMOLanguage.h"

namespace lg {

std::string MMOUITip::Tip() const { return mTxtTip ? mTxtTip->GetText() : std::string(); }

void MMOUITip::SetTip(const std::string& pTipStr) {
    if (Text* text = mTxtTip.Get()) MMOLanguage::SetText(*text, pTipStr);
}

void MMOUITip::OnOpen() {
    CanvasGroup* panel = mCvsBg.Get();
    RectTransform* rect = mRctBg.Get();
    // The former show has to stop before a new one starts, or two sequences would drive the same
    // alpha and position and the older could close the new toast early.
    mShow.Kill(false);
    if (!panel || !rect) return;
    panel->SetAlpha(0);
    rect->SetAnchoredPosition({0, kLow});
    Tweens::Kill(panel);
    Tweens::Kill(rect->GetTransform());
    Handle<MMOUITip> self(this);
    mShow = Tweens::NewSequence();
    mShow.Insert(0, Tweens::Fade(*panel, 1, kMoveSeconds))
        .Insert(0, Tweens::AnchorPos(*rect, {0, kHigh}, kMoveSeconds))
        .Insert(kOutAtSeconds, Tweens::Fade(*panel, 0, kMoveSeconds))
        .Insert(kOutAtSeconds, Tweens::AnchorPos(*rect, {0, kLow}, kMoveSeconds))
        .SetOwner(this)
        .OnComplete([self] {
            // The handle is weak and the screen may have been closed by other means, so both are
            // checked before closing.
            if (self && self->IsOpened()) self->Close();
        });
}

void MMOUITip::OnDisable() {
    mShow.Kill(false);
}

void MMOUITip::DefineType(TypeBuilder<MMOUITip>& t) {
    t.Base<MMOUIBase>();
    t.Field("mCvsBg", &MMOUITip::mCvsBg);
    t.Field("mRctBg", &MMOUITip::mRctBg);
    t.Field("mTxtTip", &MMOUITip::mTxtTip);
}

LG_REGISTER_COMPONENT(MMOUITip) { MMOUITip::DefineType(t); }

}  // namespace lg
