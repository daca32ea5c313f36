#pragma once
// Where input comes from: the window's events or a script. The input system
// asks its source once per frame; both reach the game through the same path.

#include "Engine/Input/InputState.h"

namespace lg {

class InputSource {
public:
    virtual ~InputSource() = default;
    /// Fills this frame's state; `previous` is last frame's.
    virtual void Poll(const InputState& previous, InputState& next) = 0;
};

}  // namespace lg
