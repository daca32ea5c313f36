#include "Engine/UI/UILayout.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasSpace.h"
#include "Engine/UI/PointerTarget.h"
#include "Engine/UI/RectTransform.h"

namespace lg {

UILayout::Stamp UILayout::Now() { return {SceneObject::RunnableVersion(), sEdits, CanvasSpace::Size()}; }

bool UILayout::Holds() const { return mHeld && !mAlways && mStamp == Now(); }

void UILayout::Run(const std::vector<Canvas*>& canvases) {
    mPlaced.clear();
    mAlways = false;
    for (Canvas* c : canvases) Visit(c->Owner(), true);
    mStamp = Now();
    mHeld = true;
}

void UILayout::Visit(SceneObject& o, bool layerRoot) {
    if (!o.IsAlive() || !o.ActiveInHierarchy()) return;
    if (!layerRoot)
        if (auto* c = o.GetComponent<Canvas>(); c && c->IsActiveAndEnabled() && c->OverrideSorting())
            return;  // laid out as a layer of its own

    if (auto* rt = o.GetComponent<RectTransform>()) {
        rt->Sync();
        if (!rt->IsRootCanvas()) {
            mPlaced.push_back(rt);
            // A reference point that is not a number never compares equal,
            // so every Sync moves such a rectangle again.
            const Vec2 ref = rt->mAppliedRef;
            if (!(ref == ref)) mAlways = true;
        }
    }
    for (size_t i = 0; i < o.ComponentCount(); ++i)
        if (auto* layout = ComponentCast<LayoutController>(o.ComponentAt(i));
            layout && o.ComponentAt(i)->IsActiveAndEnabled()) {
            layout->ApplyLayout();
            mAlways = true;
        }
    for (size_t i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), false);
}

void UILayout::KeepPlaces() {
    // Sync with an unchanged reference point and parent leaves the position
    // where it is and remembers it, so a later re-parent can tell whether
    // it kept the world placement.
    for (RectTransform* rt : mPlaced) rt->mLastLocal = rt->GetTransform().LocalPosition();
}

}  // namespace lg
