/*
 * Drives a health bar's two fills and its transparency with tweens. InitStateBar sets the starting
 * look, RefreshHP follows each health change, and an empty ratio leads through FadeOut to
 * FadedOut, which hands the bar back. Tween callbacks hold a plain pointer to the bar, so
 * OnDestroy kills the tweens on the trailing image and the group.
 */
#include "Game/UI/HUD/HpStateBar.h"

#include "Engine/Core/Log.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/HUD/HUDComponent.h"

namespace lg {

void HpStateBar::OnAwake() {
    // Without a bar rectangle the item's own object has to carry the CanvasGroup.
    SceneObject* bar = mRectBar ? &mRectBar->Owner() : &Owner();
    canvasGroup = bar->GetComponent<CanvasGroup>();
    if (!canvasGroup) Log::Error("HpStateBar '{}': no CanvasGroup on the bar; it cannot fade", Owner().Name());
}

void HpStateBar::InitStateBar(bool pInitHide, float pInitRatio, Color pHpColor, float pSize) {
    if (CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(pInitHide ? 0.0f : 1.0f);
    if (RectTransform* bar = mRectBar.Get()) bar->SetSize(baseSize * pSize);
    if (Image* current = mImgCurrent.Get()) {
        current->SetFillAmount(pInitRatio);
        current->SetColor(pHpColor);
    }
    if (Image* stay = mImgStay.Get()) {
        stay->SetFillAmount(pInitRatio);
        stay->SetColor({pHpColor.r, pHpColor.g, pHpColor.b, 0.5f});
    }
}

void HpStateBar::RefreshHP(float pToRatio) {
    // A health change that arrives after the target is gone is ignored.
    if (!HasTarget()) return;
    if (Image* current = mImgCurrent.Get()) current->SetFillAmount(pToRatio);
    if (Image* stay = mImgStay.Get()) {
        // A drain still running gives way to the new one, so two tweens never pull the same fill
        // to different ratios.
        Tweens::Kill(stay);
        TweenHandle drain = Tweens::Fill(*stay, pToRatio, kTweenSeconds);
        // The fade waits for the drain: at ratio 0 the bar takes 0.3 s to drain and another 0.3 s
        // to fade.
        if (pToRatio < kEmpty) drain.OnComplete([this] { FadeOut(); });
    } else if (pToRatio < kEmpty) {
        FadeOut();
    }
    CanvasGroup* group = canvasGroup.Get();
    if (group && group->Alpha() < kEmpty) Tweens::Fade(*group, 1.0f, kTweenSeconds);
}

void HpStateBar::FadeOut() {
    CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        FadedOut();
        return;
    }
    Tweens::Kill(group);
    Tweens::Fade(*group, 0.0f, kTweenSeconds).OnComplete([this] { FadedOut(); });
}

void HpStateBar::FadedOut() {
    // Back to the pool through the HUD that showed it; a bar on its own just stops.
    if (HUDComponent* hud = HUDComponent::Instance(); hud && hud->Shows(this)) {
        // HideHUD calls Destroy itself, so it is not called here as well.
        hud->HideHUD(this);
        return;
    }
    Destroy();
    Owner().SetActive(false);
}

void HpStateBar::OnDestroy() {
    if (Image* stay = mImgStay.Get()) Tweens::Kill(stay);
    if (CanvasGroup* group = canvasGroup.Get()) {
        Tweens::Kill(group);
        // A pooled bar is used again, and a finished fade has left it at alpha 0.
        group->SetAlpha(1.0f);
    }
}

LG_REGISTER_COMPONENT(HpStateBar) {
    t.Base<HUDBase>();
    t.Field("mRectBar", &HpStateBar::mRectBar);
    t.Field("mImgCurrent", &HpStateBar::mImgCurrent);
    t.Field("mImgStay", &HpStateBar::mImgStay);
    t.Field("baseSize", &HpStateBar::baseSize);
    t.Call("RefreshHP", &HpStateBar::RefreshHP);
    t.Call("FadeOut", &HpStateBar::FadeOut);
}

}  // namespace lg
