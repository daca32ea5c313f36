/*
 * Turns shapes given in an object's local units into draw commands in window pixels: points go
 * through toCanvas and then the view, and the group alpha is multiplied into the colour.
 */
#include "Engine/UI/UIDrawContext.h"

#include "Engine/UI/CanvasSpace.h"

namespace lg {

Vec2 UIDrawContext::ToPixels(Vec2 local) const { return CanvasSpace::ToPixels(toCanvas.Apply(local), view); }

Vec2 UIDrawContext::PixelScale() const {
    return {std::hypot(toCanvas.a, toCanvas.b) * view.scale, std::hypot(toCanvas.c, toCanvas.d) * view.scale};
}

float UIDrawContext::ScreenRotation() const { return -std::atan2(toCanvas.b, toCanvas.a) * kRadToDeg; }

Rect UIDrawContext::PixelRectUnrotated(const Rect& local, Vec2& pivotFromTopLeft) const {
    Vec2 origin = ToPixels({0, 0});
    Vec2 s = PixelScale();
    // Local y goes up, pixels go down: the top edge is the local max y.
    Rect r{origin.x + local.x * s.x, origin.y - (local.y + local.height) * s.y, local.width * s.x,
           local.height * s.y};
    // The local origin is the pivot. A rect at x -50, y -20, sized 100 by 40, at scale 2 starts
    // 100 pixels left of the origin and 40 above it, so the offset is {100, 40}.
    pivotFromTopLeft = {origin.x - r.x, origin.y - r.y};
    return r;
}

void UIDrawContext::FillRect(const Rect& local, Color c) const {
    if (local.width <= 0 || local.height <= 0) return;
    out.AddConvex({ToPixels({local.x, local.y + local.height}), ToPixels(local.Max()),
                   ToPixels({local.x + local.width, local.y}), ToPixels(local.Min())},
                  Tint(c));
}

void UIDrawContext::Image(const std::string& sprite, const Rect& local, Color c, Rect uv, bool grey) const {
    if (local.width <= 0 || local.height <= 0) return;
    Vec2 pivot;
    Rect r = PixelRectUnrotated(local, pivot);
    float rotation = ScreenRotation();
    // Rounding in the matrix can leave a minute angle, so anything under 0.0001 degrees counts as
    // upright.
    if (std::fabs(rotation) < 1e-4f) rotation = 0;
    out.AddImage(sprite, r, Tint(c), uv, rotation, pivot, grey);
}

}  // namespace lg
