/*
 * Passes a balance on to its ResShower and relays that counter's refreshes to its own listener.
 * InitBar must run first, since it links the two and hands over the cameras. Without a counter,
 * the later calls do nothing.
 */
#include "MMO/UI/ResBar/ResBar.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Image.h"
#include "MMO/UI/ResBar/ResShower.h"

namespace lg {

ResShower* ResBar::Shower() const { return mResShower.Get(); }
Image* ResBar::ResIcon() const { return mImgResIcon.Get(); }

void ResBar::InitBar(int pRes, bool pShowRobux, Camera* pMainCam, Camera* pUICam) {
    if (ResShower* shower = mResShower.Get()) {
        Handle<ResBar> self(this);
        // Linked before the first RefreshRes below, so a listener already set on the bar hears the
        // opening balance too. The handle covers a counter that outlives the bar.
        shower->DelResRefresh = [self] {
            if (self) self->NotifyResRefresh();
        };
        shower->Init(pMainCam, pUICam);
        shower->RefreshRes(pRes);
    } else {
        Log::Warn("ResBar '{}': no counter to show the balance", Owner().Path());
    }
    if (Image* icon = mImgResIcon.Get()) {
        icon->SetSprite(pShowRobux ? mSprRobux : mSprNormal);
        icon->SetNativeSize();
    }
}

void ResBar::RefreshRes(int pDiamond) {
    if (ResShower* shower = mResShower.Get()) shower->RefreshRes(pDiamond);
}

void ResBar::PopRes(int pDelta, int pFinalDiamond) {
    ResShower* shower = mResShower.Get();
    if (!shower) return;
    // The label animates the change while the number takes the final balance at once, without
    // counting.
    shower->PopResChange(pDelta);
    shower->RefreshRes(pFinalDiamond);
}

void ResBar::FlyRes(Vec2 pPos, int pAdd, int pFinal) {
    ResShower* shower = mResShower.Get();
    if (!shower) return;
    // A settings file may set the amount per icon to 0: one icon per unit then.
    const int perIcon = std::max(mFlyDelta, 1);
    // std::clamp needs its bounds in order. A minimum of 5 with a maximum of 3 becomes 5 and 5,
    // and a negative minimum becomes 0.
    const int lo = std::max(mFlyMin, 0), hi = std::max(mFlyMax, lo);
    // With the default settings an addition of 50 flies 20 icons and counts 50.
    shower->FlyRes(pPos, std::clamp(pAdd, lo, hi), pAdd / perIcon, pFinal);
}

void ResBar::NotifyResRefresh() {
    if (DelResRefresh) DelResRefresh();
}

void ResBar::DefineType(TypeBuilder<ResBar>& t) {
    t.Field("mResShower", &ResBar::mResShower);
    t.Field("mImgResIcon", &ResBar::mImgResIcon);
    t.Field("mSprNormal", &ResBar::mSprNormal);
    t.Field("mSprRobux", &ResBar::mSprRobux);
    t.Field("mFlyDelta", &ResBar::mFlyDelta);
    t.Field("mFlyMin", &ResBar::mFlyMin);
    t.Field("mFlyMax", &ResBar::mFlyMax);
}

LG_REGISTER_COMPONENT(ResBar) { ResBar::DefineType(t); }

}  // namespace lg
