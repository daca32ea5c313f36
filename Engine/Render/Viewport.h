#pragma once
// The portrait design resolution fitted into the window: uniformly scaled and
// centred, with bars (letterboxing) where the aspect ratios differ. World
// cameras and UI canvases both lay out in design units and map to pixels
// through the same viewport.
//
// Pixels: origin top-left of the window, y down.
// Design units: origin top-left of the design area, y down, 720 x 1280.

#include <algorithm>

#include "Engine/Core/Math.h"
#include "Engine/Core/WorldSystem.h"
#include "Engine/RenderBackend/WindowSize.h"

namespace lg {

struct Viewport {
    WindowSize window{kDesignResolution};
    WindowSize design{kDesignResolution};
    Rect content{0, 0, float(kDesignResolution.width), float(kDesignResolution.height)};  // pixels
    float scale = 1.0f;  // pixels per design unit

    static Viewport Fit(WindowSize window, WindowSize design = kDesignResolution) {
        Viewport v;
        v.window = window;
        v.design = design;
        float sx = design.width > 0 ? float(window.width) / float(design.width) : 1.0f;
        float sy = design.height > 0 ? float(window.height) / float(design.height) : 1.0f;
        v.scale = std::max(std::min(sx, sy), 1e-6f);
        float w = float(design.width) * v.scale, h = float(design.height) * v.scale;
        v.content = {(float(window.width) - w) * 0.5f, (float(window.height) - h) * 0.5f, w, h};
        return v;
    }
    Vec2 DesignToPixels(Vec2 d) const { return {content.x + d.x * scale, content.y + d.y * scale}; }
    Vec2 PixelsToDesign(Vec2 p) const { return {(p.x - content.x) / scale, (p.y - content.y) / scale}; }
    Rect DesignToPixels(const Rect& r) const {
        Vec2 m = DesignToPixels(r.Min());
        return {m.x, m.y, r.width * scale, r.height * scale};
    }
};

/// The current window size and viewport; the game loop updates it each frame.
class Screen : public WorldSystem {
public:
    int Order() const override { return -200; }
    void SetWindowSize(WindowSize size) { mViewport = Viewport::Fit(size, mViewport.design); }
    const Viewport& View() const { return mViewport; }

    /// The current world's viewport (the design resolution when there is no world).
    static const Viewport& Current();

private:
    Viewport mViewport;
};

}  // namespace lg
