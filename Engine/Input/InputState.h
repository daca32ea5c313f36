#pragma once
// The pointer and keys as seen in one frame. Positions are window pixels,
// origin top-left, y down.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace lg {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int64_t id = 0;
    Vec2 position;
    TouchPhase phase = TouchPhase::Began;
};

struct InputState {
    Vec2 pointer;                // primary pointer position
    bool primaryHeld = false;    // the primary button is down
    bool primaryDown = false;    // went down this frame
    bool primaryUp = false;      // went up this frame
    std::vector<Touch> touches;  // active touches, first one first
    std::set<int> keysHeld;      // SDL key codes
    std::set<int> keysDown;      // went down this frame
    std::string text;            // UTF-8 typed this frame (keyboard or on-screen keyboard)
};

}  // namespace lg
