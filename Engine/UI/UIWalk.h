#pragma once
// One pass over a canvas's subtree in drawing order (parents before
// children, earlier siblings before later ones): it applies the layouts,
// emits the draw commands and lists the graphics that catch the pointer.

#include <memory>
#include <vector>

#include "Engine/Core/Affine.h"
#include "Engine/Core/Handle.h"
#include "Engine/RenderBackend/DrawList.h"

namespace lg {

class Canvas;
class Graphic;
class SceneObject;

/// A clipping rectangle in the local space of its mask, chained to the masks above.
struct UIClip {
    Affine toLocal;
    Rect rect;
    std::shared_ptr<const UIClip> parent;
    bool Contains(Vec2 canvasPoint) const;
};

struct UIHit {
    Handle<Graphic> graphic;
    Affine toLocal;  // canvas space to the graphic's local space
    std::shared_ptr<const UIClip> clip;
    bool interactable = true;  // no group above switched interaction off
    bool Contains(Vec2 canvasPoint) const;
};

class UIWalk {
public:
    /// Either output may be null.
    static void Run(Canvas& canvas, DrawList* out, std::vector<UIHit>* hits);

    // The steps every walk over the UI tree shares (the layout pass walks too).
    /// Whether a walk from above leaves `o` out: dead, inactive, or a canvas
    /// that is a layer of its own, walked from there (`layerRoot`).
    static bool LeavesOut(const SceneObject& o, bool layerRoot);
    /// Runs `o`'s active layout controllers; whether it has any.
    static bool ApplyLayouts(SceneObject& o);
};

}  // namespace lg
