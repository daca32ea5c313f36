/*
 * Hands the value from scene data straight to the input system's switch; the component itself
 * keeps no state.
 */
#include "SDK/Device/UICompatibility.h"

#include "Engine/Input/InputSystem.h"
#include "Engine/Template/Register.h"

namespace lg {

void UICompatibility::SetCompatibility(bool value) { Input::SetUICompatibility(value); }

LG_REGISTER_COMPONENT(UICompatibility) { t.Call("SetCompatibility", &UICompatibility::SetCompatibility); }

}  // namespace lg
