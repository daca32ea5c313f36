#pragma once
// An orthographic 2D camera. It looks at the world around its object's
// position, turned with its object's rotation, and shows
// 2 x orthographicSize world units from the bottom to the top of the design
// area (720 x 1280 design units), which the viewport fits into the window.
//
// Screen positions are window pixels, origin top-left, y down, as the input
// reports them. The world has y up.

#include "Engine/Core/Affine.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Viewport.h"

namespace lg {

class Camera : public Component {
public:
    /// The first active camera flagged main in the loaded scenes, or null.
    static Camera* Main();

    float OrthographicSize() const { return mOrthographicSize; }
    void SetOrthographicSize(float size);
    Color BackgroundColor() const { return mBackgroundColor; }
    void SetBackgroundColor(Color c) { mBackgroundColor = c; }
    bool IsMain() const { return mMain; }
    void SetMain(bool main);
    float Depth() const { return mDepth; }
    void SetDepth(float depth) { mDepth = depth; }

    /// World units per design unit's worth of the view: the visible world
    /// area is ViewSize() wide and high.
    Vec2 ViewSize() const;
    /// World to window pixels through `view` (default: the current screen).
    Affine WorldToScreenMatrix(const Viewport& view) const;
    Affine WorldToScreenMatrix() const { return WorldToScreenMatrix(Screen::Current()); }
    Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreenMatrix().Apply(world); }
    Vec2 ScreenToWorldPoint(Vec2 pixels) const { return WorldToScreenMatrix().Inverse().Apply(pixels); }
    /// Through the design area instead of the window (UI layout units).
    Vec2 WorldToDesignPoint(Vec2 world) const;
    Vec2 DesignToWorldPoint(Vec2 design) const;
    /// Window pixels per world unit.
    float PixelsPerUnit(const Viewport& view) const;
    float PixelsPerUnit() const { return PixelsPerUnit(Screen::Current()); }

    float mOrthographicSize = 5.0f;
    Color mBackgroundColor{0.62f, 0.85f, 0.94f, 1.0f};
    bool mMain = true;
    float mDepth = 0;

private:
    Affine WorldToDesignMatrix(const Viewport& view) const;
};

}  // namespace lg
