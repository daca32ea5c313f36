#pragma once
// Base of the props that keep still while the player draws: from creation to
// destruction they listen for the finished line (GameEventID::EndDraw) and
// wake once, on the first one, through OnLineDrawn. A prop created while the
// attempt's line is already kept wakes as it starts listening.

#include "Engine/Core/Component.h"
#include "Framework/Core/EventUtil.h"

namespace lg {

class LineWaitingProp : public Component {
protected:
    /// Starts listening; called from the prop's OnCreate, as its last step
    /// (it may wake the prop at once).
    void ListenForLine();
    /// Called on the first EndDraw while listening.
    virtual void OnLineDrawn() = 0;
    /// The prop has heard the line.
    bool IsWoken() const { return mWoken; }
    /// Stops listening. Derived props that override OnDestroy call it.
    void OnDestroy() override;

private:
    void OnEndDraw(const EventArg&);
    bool mListening = false;
    bool mWoken = false;
};

}  // namespace lg
