/*
 * Fires the button's three events from pointer input: down and up run Selectable's handling first
 * and are then invoked with no check here, while a click, from the pointer or from code, passes
 * the one interactability check in Click.
 */
#include "Engine/UI/Button.h"

#include "Engine/Template/Register.h"

namespace lg {

void Button::Click() {
    if (IsInteractable()) mOnClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    mOnPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEvent& e) {
    Selectable::OnPointerUp(e);
    mOnPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::DefineType(TypeBuilder<Button>& t) {
    t.Base<Selectable>();
    t.Field("onClick", &Button::mOnClick);
    t.Field("onPointerDown", &Button::mOnPointerDown);
    t.Field("onPointerUp", &Button::mOnPointerUp);
    t.Call("Click", &Button::Click);
}

LG_REGISTER_COMPONENT(Button) { Button::DefineType(t); }

}  // namespace lg
