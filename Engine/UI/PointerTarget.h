#pragma once
// What a UI control implements to receive the pointer. The UI system sends
// the events to the nearest object at or above the topmost graphic hit that
// has a control for them, and there to every such control on that object
// (a button and a relay on one object both hear the click).

#include "Engine/Core/Math.h"

namespace lg {

struct PointerEvent {
    Vec2 position;       // window pixels
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // pixels moved since the last event
};

class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    /// Takes presses and clicks (buttons, toggles, fields).
    virtual bool HandlesClick() const { return true; }
    /// Takes drags (scroll views); a drag cancels the press under it.
    virtual bool HandlesDrag() const { return false; }
    virtual bool IsInteractable() const { return true; }
    /// Told when the pointer comes over it and leaves it (event relays).
    virtual bool HandlesHover() const { return false; }
    /// Can be the selected object: a press on it selects it until a press
    /// lands anywhere else.
    virtual bool HandlesSelect() const { return false; }

    virtual void OnPointerDown(const PointerEvent&) {}
    /// After a press, released or cancelled by a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Released over the same control it was pressed on.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Every frame while selected.
    virtual void OnUpdateSelected() {}
};

/// Components that place their children (grids, scroll views) before drawing.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void ApplyLayout() = 0;
};

}  // namespace lg
