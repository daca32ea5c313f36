#include "Engine/UI/Selectable.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace lg {

void Selectable::SetInteractable(bool on) {
    mInteractable = on;
    if (!on) mPressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return mInteractable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

Graphic* Selectable::TargetGraphic() const {
    if (mTargetGraphic.WasSet()) return mTargetGraphic.Get();
    return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    mPressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    mPressed = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    mPressed = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    if (!IsInteractable() && IsActiveAndEnabled()) g->SetStateTint(mDisabledColor);
    else g->SetStateTint(mPressed ? mPressedColor : mNormalColor);
}

void Selectable::DefineType(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::mInteractable);
    t.Field("targetGraphic", &Selectable::mTargetGraphic);
    t.Field("normalColor", &Selectable::mNormalColor);
    t.Field("pressedColor", &Selectable::mPressedColor);
    t.Field("disabledColor", &Selectable::mDisabledColor);
}

LG_REGISTER_COMPONENT(Selectable) { Selectable::DefineType(t); }

}  // namespace lg
