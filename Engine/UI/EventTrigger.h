#pragma once
// A control that hears every pointer event on its object: enter and exit,
// press, release and click, and selection (a press on it selects it, every
// frame while selected updates it, a press elsewhere deselects it). It is
// the base of event relays; on its own it does nothing but catch the press,
// so what lies under it does not get it. Drags pass on to scroll views.

#include "Engine/Core/Component.h"
#include "Engine/UI/PointerTarget.h"

namespace lg {

class EventTrigger : public Component, public PointerTarget {
public:
    bool HandlesHover() const override { return true; }
    bool HandlesSelect() const override { return true; }
    bool IsInteractable() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool mCounted = false;
};

}  // namespace lg
