#pragma once
// A view that scrolls its content: long lists in a screen. The view is this
// object's rectangle; `content` is a child rectangle, taller (or wider) than
// the view, that a drag moves. On release the content glides on and slows
// down (`inertia`, `decelerationRate`: the part of the speed left after one
// second), and it never goes past its ends. An optional `scrollbar` shows
// and sets where the view is.
//
// The content keeps the anchored position it was given as its place at the
// top (left): place it at the view's top (pivot and anchors at the top), and
// a grid on it with `fitToCells` gives it the length of its cells. Clip the
// view with a Mask on the same object: cells outside are then neither drawn
// nor hit. Buttons in the content still click; a drag past a few units
// scrolls instead.

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/PointerTarget.h"

namespace lg {

class RectTransform;
class ScrollBar;
template <typename T>
class TypeBuilder;

class ScrollView : public Component, public PointerTarget, public LayoutController {
public:
    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    ScrollBar* Bar() const;
    void SetBar(ScrollBar* bar);

    /// How far the content is scrolled in design units: (0, 0) shows its top
    /// left, Range() its bottom right.
    Vec2 Position() const { return mPosition; }
    /// Scrolls there at once (clamped into the range); stops any glide.
    void SetPosition(Vec2 position);
    /// How much longer and wider the content is than the view (never below 0).
    Vec2 Range() const;
    /// The vertical position from 0 (top) to 1 (bottom); 0 when nothing scrolls.
    float VerticalNormalized() const;
    void SetVerticalNormalized(float value);
    /// Design units per second of the glide after a release.
    Vec2 Velocity() const { return mVelocity; }
    bool IsMoving() const { return mDragging || mVelocity != Vec2{}; }

    bool HandlesClick() const override { return false; }
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void ApplyLayout() override;

    static void DefineType(TypeBuilder<ScrollView>& t);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    float UnitsPerPixel() const;
    Vec2 Clamped(Vec2 position) const;
    /// Moves the content to the position and tells the bar.
    void Place();
    void HookBar();

    Handle<RectTransform> mContent;
    Handle<ScrollBar> mBar;
    bool mHorizontal = false;
    bool mVertical = true;
    bool mInertia = true;
    float mDecelerationRate = 0.135f;

    Vec2 mPosition{};
    Vec2 mVelocity{};
    Vec2 mContentHome{};
    bool mHomeTaken = false;
    bool mDragging = false;
    Vec2 mDragStartPosition{};
    Vec2 mLastPointer{};
    double mLastDragTime = 0;
    Handle<ScrollBar> mHookedBar;
};

}  // namespace lg
