#pragma once
// Base of the props that keep still while the player draws: from creation to
// destruction they listen for the finished line (GameEventID::EndDraw) and
// hear of it through OnLineDrawn. Each prop decides for itself whether it
// answers only the first one.

#include "Engine/Core/Component.h"
#include "Framework/Core/EventUtil.h"

namespace lg {

class LineWaitingProp : public Component {
protected:
    /// Starts listening; called from the prop's OnCreate.
    void ListenForLine();
    /// Called on every EndDraw while listening.
    virtual void OnLineDrawn() = 0;
    /// Stops listening. Derived props that override OnDestroy call it.
    void OnDestroy() override;

private:
    void OnEndDraw(const EventArg&);
    bool mListening = false;
};

}  // namespace lg
