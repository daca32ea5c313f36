#pragma once
// Canvas space: design units (720 x 1280 for the portrait design), origin at
// the centre of the window, x right, y up. A root canvas covers the whole
// window, so on a window wider or taller than the design its rectangle grows
// past 720 x 1280 and anchored elements follow the window's edges.

#include "Engine/Core/Math.h"
#include "Engine/Render/Viewport.h"

namespace lg {

struct CanvasSpace {
    /// The size of a root canvas in design units.
    static Vec2 Size(const Viewport& v = Screen::Current()) {
        return {float(v.window.width) / v.scale, float(v.window.height) / v.scale};
    }
    static Vec2 ToPixels(Vec2 p, const Viewport& v = Screen::Current()) {
        return {float(v.window.width) * 0.5f + p.x * v.scale, float(v.window.height) * 0.5f - p.y * v.scale};
    }
    static Vec2 FromPixels(Vec2 px, const Viewport& v = Screen::Current()) {
        return {(px.x - float(v.window.width) * 0.5f) / v.scale, (float(v.window.height) * 0.5f - px.y) / v.scale};
    }
};

inline Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace lg
