#include "MMO/UI/MMOUIBase.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "MMO/Module/MMOModule.h"
#include "Engine/Render/Viewport.h"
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

bool MMOUIBase::IsIphoneX() {
    // The device utilities' shared tall-screen test (the model text first)
    // belongs here once the engine has it; until then the aspect decides.
    const WindowSize window = Screen::Current().window;
    return window.width > 0 && float(window.height) / float(window.width) > 1.95f;
}

void MMOUIBase::BindBtn(Button* pBtn, std::function<void()> pDel) {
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
    OnClose();
}

bool MMOUIBase::IsOpened() const { return Owner().ActiveSelf(); }

void MMOUIBase::OnCreate() {
    if (AdaptIphoneX) {
        mRctSelf = GetComponent<RectTransform>();
        if (mRctSelf && IsIphoneX()) ApplyTopInset();
    }
    OnInit();
}

void MMOUIBase::ApplyTopInset() {
    RectTransform& rect = *mRctSelf;
    // The upper-right corner sits at anchoredPosition + sizeDelta * (1 - pivot)
    // from the anchors; moving only its y keeps the lower-left corner.
    const Vec2 pivot = rect.Pivot();
    const Vec2 size = rect.SizeDelta();
    const Vec2 anchored = rect.AnchoredPosition();
    const float top = anchored.y + size.y * (1.0f - pivot.y);
    const float change = -mIphoneXOffset - top;
    rect.SetSizeDelta({size.x, size.y + change});
    rect.SetAnchoredPosition({anchored.x, anchored.y + change * pivot.y});
}

void MMOUIBase::DefineType(TypeBuilder<MMOUIBase>& t) {
    t.Field("IsStack", &MMOUIBase::IsStack);
    t.Field("AdaptIphoneX", &MMOUIBase::AdaptIphoneX);
    t.Field("mIphoneXOffset", &MMOUIBase::mIphoneXOffset);
}

LG_REGISTER_COMPONENT(MMOUIBase) { MMOUIBase::DefineType(t); }

}  // namespace lg
