/*
 * Supplies the default hit test and the fields that graphics share.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/RectTransform.h"

namespace lg {

RectTransform* Graphic::GetRect() const { return GetComponent<RectTransform>(); }

// Without a RectTransform the graphic catches nothing. The test is in local space, so the caller
// converts the point first.
bool Graphic::HitLocal(Vec2 local) const {
    RectTransform* rt = GetRect();
    return rt && rt->LocalRect().Contains(local);
}

void Graphic::DefineType(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::mColor);
    t.Field("catchesPointer", &Graphic::mCatchesPointer);
}

LG_REGISTER_COMPONENT(Graphic) { Graphic::DefineType(t); }

}  // namespace lg
