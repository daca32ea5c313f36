/*
 * Tracks whether a control is pressed and interactable, and tints its target graphic to match.
 * State changes made here call ApplyTint() at once; OnLateUpdate() catches changes from elsewhere,
 * such as a canvas group above, by comparing the inputs recorded at the last tint.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace lg {

void Selectable::SetInteractable(bool on) {
    mInteractable = on;
    // Otherwise a control switched off during a press would still count as pressed when switched
    // on again.
    if (!on) mPressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return mInteractable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

Graphic* Selectable::TargetGraphic() const {
    // Only a target that was never set falls back to the graphic on this object; one that was set
    // and is gone gives null.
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

Selectable::TintInputs Selectable::CurrentTintInputs() const {
    return {SceneObject::RunnableVersion(), CanvasGroup::InteractionVersion(), mInteractable, mPressed};
}

void Selectable::ApplyTint() {
    mTintInputs = CurrentTintInputs();
    Graphic* g = TargetGraphic();
    mTinted = g;
    if (!g) return;
    // The disabled colour is for a control that is active but switched off by its own flag or a
    // group. An inactive one takes the normal colour, as OnDisable() has cleared the press.
    if (!IsInteractable() && IsActiveAndEnabled()) mTint = mDisabledColor;
    else mTint = mPressed ? mPressedColor : mNormalColor;
    g->SetStateTint(mTint);
}

void Selectable::OnLateUpdate() {
    // While nothing the tint follows from changed, the lookups up the tree
    // would find the same; the tint is still set again, as code may have
    // tinted the graphic since.
    if (mTintInputs == CurrentTintInputs()) {
        if (mTinted) mTinted->SetStateTint(mTint);
        return;
    }
    ApplyTint();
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
