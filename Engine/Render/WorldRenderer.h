#pragma once
// Base of the components that draw into the world: sprites, shapes, lines,
// particles. The world layer draws every active one through the main
// camera, by ascending sorting order, then in tree order.

#include "Engine/Core/Affine.h"
#include "Engine/Core/Component.h"
#include "Engine/RenderBackend/DrawList.h"

namespace lg {

/// How the world maps to the window for one frame.
struct RenderView {
    Affine worldToPixels;
    float pixelsPerUnit = 1;  // window pixels per world unit
};

class WorldRenderer : public Component {
public:
    int SortingOrder() const { return mOrder; }
    void SetSortingOrder(int order) { mOrder = order; }
    /// Adds this renderer's drawing, in window pixels.
    virtual void Draw(const RenderView& view, DrawList& out) = 0;

    int mOrder = 0;
};

/// Segments for a round shape of `radiusPixels`, so edges look smooth at any size.
int RoundSegments(float radiusPixels, float arcDegrees = 360.0f);

}  // namespace lg
