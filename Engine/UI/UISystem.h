#pragma once
// Routes the pointer to the UI once per frame, right after input is read and
// before any component's update: a press goes to the control under the
// topmost graphic hit, a release over the same control clicks it, a drag
// past a few pixels goes to the scroll view under the press instead. Also
// holds the focused input field and feeds it the frame's typing, the object
// under the pointer (enter and exit, for controls that ask for them) and the
// selected object (select on a press, updates every frame, deselect on a
// press elsewhere).

#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/WorldSystem.h"
#include "Engine/UI/PointerTarget.h"
#include "Engine/UI/UILayout.h"
#include "Engine/UI/UIWalk.h"

namespace lg {

class Canvas;
class Component;
class Graphic;
class InputField;
class PointerTarget;
class SceneObject;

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
    /// Applies the layouts of every canvas (grids, scroll views) without
    /// drawing; next to nothing while nothing they follow from changed.
    void UpdateLayout();

    InputField* Focused() const;
    void SetFocus(InputField* field);

    /// The object whose controls heard the last enter, or null.
    SceneObject* Hovered() const { return mHovered.Get(); }
    /// The selected object, or null.
    SceneObject* Selected() const { return mSelected.Get(); }
    /// Controls that want enter and exit count themselves in while enabled;
    /// without any, no frame spends a hit test on hovering.
    void CountHoverControl(int delta) { mHoverControls += delta; }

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
    enum class Want { Click, Drag, Hover, Select };
    static bool Takes(const PointerTarget& t, Want want);
    /// The nearest control at or above the graphic that takes `want`.
    static Component* FindTarget(Graphic& graphic, Want want);
    static PointerTarget* AsTarget(Component* c);
    /// Calls `f` for each enabled control on the object that takes `want`.
    template <typename F>
    static void Deliver(SceneObject* object, Want want, F&& f);
    void UpdateHover(const PointerEvent& e);
    void UpdateSelection(const Hit* pressed);

    Handle<Component> mPressTarget;
    Handle<Component> mDragTarget;
    Handle<InputField> mFocused;
    Handle<SceneObject> mHovered;
    Handle<SceneObject> mSelected;
    int mHoverControls = 0;
    Vec2 mPressPosition;
    Vec2 mLastPosition;
    bool mDragging = false;
    std::vector<UIHit> mHits;  // reused
    UILayout mLayout;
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
