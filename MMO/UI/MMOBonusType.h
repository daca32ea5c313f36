#pragma once
// Why a diamond bonus pop-up is offered.

namespace lg {

enum class MMOBonusType {
    LevelProgress = 0,  // the level bar reached a spot
    PerfectPass = 1,    // a level passed perfectly
    Bubble = 2,         // the floating bubble was tapped
};

}  // namespace lg
