/*
 * Gives screens their shared start and end: OnCreate applies the top inset and then calls OnInit,
 * and Close hands over to the screen manager or, without one, deactivates the object itself. Being
 * open is no separate flag but the object's own active state.
 */
#include "MMO/UI/MMOUIBase.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/TallScreen.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/UI/MMOUIManager.h"

namespace lg {

void MMOUIBase::OnFocus(bool) {}

void MMOUIBase::OnClose() {
    if (DelClose) {
        // A copy: the action may replace DelClose (a flow reopening this screen).
        std::function<void()> action = DelClose;
        action();
    }
}

bool MMOUIBase::IsIphoneX() { return TallScreen::OnThisDevice(TallScreen::Aspect::TallerThan195); }

void MMOUIBase::BindBtn(Button* pBtn, std::function<void()> pDel) {
    // A missing button is skipped, so screens can pass an unchecked handle's Get().
    if (pBtn && pDel) pBtn->AddListener(std::move(pDel));
}

void MMOUIBase::Close() {
    if (MMOModule* module = MMOModule::Instance())
        if (MMOUIManager* manager = module->UIMgr()) {
            manager->CloseUI(this);
            return;
        }
    // No manager to go through (a screen outside the module's template).
    Owner().SetActive(false);
    // Called by hand here, so that DelClose also runs without a manager.
    OnClose();
}

bool MMOUIBase::IsOpened() const { return Owner().ActiveSelf(); }

void MMOUIBase::OnCreate() {
    if (AdaptIphoneX) {
        // The inset comes before OnInit, so a screen that measures itself there sees the final
        // rectangle.
        mRctSelf = GetComponent<RectTransform>();
        if (mRctSelf && IsIphoneX()) ApplyTopInset();
    }
    OnInit();
}

void MMOUIBase::ApplyTopInset() {
    RectTransform& rect = *mRctSelf;
    // With the default offset of 80 the top edge lies 80 units below its anchor; x is passed back
    // unchanged.
    rect.SetOffsetMax({rect.OffsetMax().x, -mIphoneXOffset});
}

void MMOUIBase::DefineType(TypeBuilder<MMOUIBase>& t) {
    t.Field("IsStack", &MMOUIBase::IsStack);
    t.Field("AdaptIphoneX", &MMOUIBase::AdaptIphoneX);
    t.Field("mIphoneXOffset", &MMOUIBase::mIphoneXOffset);
}

LG_REGISTER_COMPONENT(MMOUIBase) { MMOUIBase::DefineType(t); }

}  // namespace lg
