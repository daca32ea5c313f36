#pragma once
// What a graphic draws with: the local-to-canvas transform of its object,
// the group alpha above it, and helpers that emit pixel draw commands.

#include <string>

#include "Engine/Core/Affine.h"
#include "Engine/Render/Viewport.h"
#include "Engine/RenderBackend/DrawList.h"

namespace lg {

struct UIDrawContext {
    DrawList& out;
    const Viewport& view;
    Affine toCanvas;
    float alpha = 1.0f;

    Vec2 ToPixels(Vec2 local) const;
    Color Tint(Color c) const { return {c.r, c.g, c.b, c.a * alpha}; }
    /// Scale of local units into pixels along each axis.
    Vec2 PixelScale() const;
    /// Rotation of the object on screen, clockwise degrees.
    float ScreenRotation() const;
    /// The local rectangle as an unrotated pixel rectangle placed at the
    /// object's pivot, plus the pivot offset for a rotated image.
    Rect PixelRectUnrotated(const Rect& local, Vec2& pivotFromTopLeft) const;

    void FillRect(const Rect& local, Color c) const;
    void Image(const std::string& sprite, const Rect& local, Color c, Rect uv, bool grey) const;
};

}  // namespace lg
