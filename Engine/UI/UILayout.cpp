#include "Engine/UI/UILayout.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasSpace.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIWalk.h"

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
    if (UIWalk::LeavesOut(o, layerRoot)) return;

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
    // Controllers overwrite their children on every pass.
    if (UIWalk::ApplyLayouts(o)) mAlways = true;
    for (size_t i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), false);
}

void UILayout::KeepPlaces() {
    // Sync with an unchanged reference point and parent leaves the position
    // where it is and remembers it, so a later re-parent can tell whether
    // it kept the world placement.
    for (RectTransform* rt : mPlaced) rt->mLastLocal = rt->GetTransform().LocalPosition();
}

}  // namespace lg
