#pragma once
// A pointer-event relay: turns the UI toolkit's pointer and selection events
// on one object into plain function objects that receive that object.
//
//   EventTriggerListener::Get(button)->onClick = [this](SceneObject* go) { Open(); };
//
// Each field holds one handler; assigning it replaces the one before.

#include <functional>

#include "Engine/UI/EventTrigger.h"

namespace lg {

class SceneObject;

class EventTriggerListener : public EventTrigger {
public:
    using VoidDelegate = std::function<void(SceneObject* go)>;

    /// The relay on `go`, added when it has none; null (logged) for no object.
    static EventTriggerListener* Get(SceneObject* go);

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

    void OnPointerClick(const PointerEvent&) override { Relay(onClick); }
    void OnPointerDown(const PointerEvent&) override { Relay(onDown); }
    void OnPointerEnter(const PointerEvent&) override { Relay(onEnter); }
    void OnPointerExit(const PointerEvent&) override { Relay(onExit); }
    void OnPointerUp(const PointerEvent&) override { Relay(onUp); }
    void OnSelect() override { Relay(onSelect); }
    void OnUpdateSelected() override { Relay(onUpdateSelect); }

private:
    void Relay(const VoidDelegate& handler);
};

}  // namespace lg
