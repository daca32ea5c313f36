#pragma once
// A UI object with a rectangle, for tests that build screens in code.

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/RectTransform.h"

namespace lg::test {

inline RectTransform* MakeRect(SceneObject* parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 size,
                               Vec2 pos = {}) {
    SceneObject* o = SceneObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

}  // namespace lg::test
