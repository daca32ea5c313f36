#pragma once
// Routes the pointer to the UI once per frame, right after input is read and
// before any component's update: a press goes to the control under the
// topmost graphic hit, a release over the same control clicks it, a drag
// past a few pixels goes to the scroll view under the press instead. Also
// holds the focused input field and feeds it the frame's typing.

#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/WorldSystem.h"
#include "Engine/UI/UIWalk.h"

namespace lg {

class Canvas;
class Component;
class Graphic;
class InputField;
class PointerTarget;

class UISystem : public WorldSystem {
public:
    /// Press-to-drag distance in design units.
    static constexpr float kDragThreshold = 12.0f;

    int Order() const override { return -50; }
    void BeginFrame() override;
    /// Lays the canvases out once a frame, so rectangles read by code are current.
    void LateUpdate() override { UpdateLayout(); }

    /// The current world's UI system, or null when it has none.
    static UISystem* Current();

    /// The graphics under a window pixel, topmost first.
    std::vector<Graphic*> HitTestAll(Vec2 pixel);
    /// The topmost graphic under a window pixel, or null.
    Graphic* HitTest(Vec2 pixel);
    /// The control that a press at a pixel reaches, or null (covered, none, not interactable).
    Component* ClickTargetAt(Vec2 pixel);
    /// Applies the layouts of every canvas (grids, scroll views) without drawing.
    void UpdateLayout();

    InputField* Focused() const;
    void SetFocus(InputField* field);

private:
    struct Hit {
        Graphic* graphic;
        bool interactable;
    };
    std::vector<Canvas*> CanvasesByOrder() const;
    bool TopHit(Vec2 pixel, Hit& hit);
    /// Calls `f` for each hit under the pixel, topmost first, while it returns true.
    template <typename F>
    void ForEachHit(Vec2 pixel, F&& f);
    /// The nearest control at or above the graphic that takes clicks (or drags).
    static Component* FindTarget(Graphic& graphic, bool drag);
    static PointerTarget* AsTarget(Component* c);

    Handle<Component> mPressTarget;
    Handle<Component> mDragTarget;
    Handle<InputField> mFocused;
    Vec2 mPressPosition;
    Vec2 mLastPosition;
    bool mDragging = false;
    std::vector<UIHit> mHits;  // reused
};

/// The UI queries game code uses.
class UI {
public:
    /// True while the pointer is over a UI graphic that catches touches (the
    /// line drawer ignores such presses).
    static bool IsPointerOverUI();
    static bool IsPointOverUI(Vec2 pixel);
    static Graphic* HitTest(Vec2 pixel);
};

}  // namespace lg
