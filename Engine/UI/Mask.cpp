/*
 * Exposes the mask's `showGraphic` setting to the component type registry.
 */
#include "Engine/UI/Mask.h"

#include "Engine/Template/Register.h"

namespace lg {

void Mask::DefineType(TypeBuilder<Mask>& t) { t.Field("showGraphic", &Mask::mShowGraphic); }

LG_REGISTER_COMPONENT(Mask) { Mask::DefineType(t); }

}  // namespace lg
