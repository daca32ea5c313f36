/*
 * Plays a pop-up's entrance and exit as a fade and a scale tween on one panel. OnOpen starts both
 * from zero, PopOut runs them back, and the exit's scale tween calls Close when it completes.
 * Without a panel there is nothing to animate, and PopOut closes at once.
 */
#include "MMO/UI/MMOUIPop.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

namespace lg {

void MMOUIPop::OnInit() {
    if (CanvasGroup* panel = mCvsBg.Get()) mRctBg = panel->GetComponent<RectTransform>();
    BindBtn(mBtnClose.Get(), [this] { PopOut(); });
}

void MMOUIPop::OnOpen() {
    // Reopening during an exit has to drop its tweens first, or the old scale tween's OnComplete
    // could close the pop-up that was just opened.
    KillTweens();
    mIsPoppingOut = false;
    CanvasGroup* panel = mCvsBg.Get();
    if (!panel) return;
    Transform& t = panel->GetTransform();
    panel->SetAlpha(0.0f);
    t.SetLocalScale({0.0f, 0.0f});
    // Unscaled tweens keep running when the game's time scale is 0.
    mFade = Tweens::Fade(*panel, 1.0f, kPopSeconds).SetUnscaled().SetOwner(this);
    mScale = Tweens::Scale(t, 1.0f, kPopSeconds).SetEase(Ease::OutBack).SetUnscaled().SetOwner(this);
}

void MMOUIPop::PopOut() {
    if (mIsPoppingOut || !IsOpened()) return;
    mIsPoppingOut = true;
    KillTweens();
    CanvasGroup* panel = mCvsBg.Get();
    if (!panel) {
        Close();
        return;
    }
    mFade = Tweens::Fade(*panel, 0.0f, kPopSeconds).SetUnscaled().SetOwner(this);
    // Only this tween carries the Close; both last kPopSeconds, so one callback is enough.
    mScale = Tweens::Scale(panel->GetTransform(), 0.0f, kPopSeconds)
                 .SetEase(Ease::InBack)
                 .SetUnscaled()
                 .SetOwner(this)
                 .OnComplete([this] {
                     // Someone else may have closed it meanwhile; it closes once.
                     if (IsOpened()) Close();
                 });
}

bool MMOUIPop::IsSettled() const { return IsOpened() && !mIsPoppingOut && !mFade.IsActive() && !mScale.IsActive(); }

void MMOUIPop::KillTweens() {
    mFade.Kill();
    mScale.Kill();
}

void MMOUIPop::DefineType(TypeBuilder<MMOUIPop>& t) {
    t.Base<MMOUIBase>();
    t.Field("mCvsBg", &MMOUIPop::mCvsBg);
    t.Field("mBtnClose", &MMOUIPop::mBtnClose);
    t.Call("PopOut", &MMOUIPop::PopOut);
}

LG_REGISTER_COMPONENT(MMOUIPop) { MMOUIPop::DefineType(t); }

}  // namespace lg
