#pragma once
// What the hints take from the level runner and the line drawer, in one
// place: the placed level's name and its normalisation, the finished line,
// and a jump to a level.

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Framework/Core/EventUtil.h"

namespace lg {

class HintLinks {
public:
    /// `name` normalised as the runner names placed levels (its copy-name
    /// marker removed); without a runner, with the runner's default marker.
    static std::string NormalizeLevelName(const std::string& name);
    /// The placed level object's name ("" when no level is placed).
    static std::string PlacedLevelName();
    /// The finished line's points in world coordinates: the line an EndDraw
    /// carries, else the drawer's first line; none without either.
    static std::vector<Vec2> FinishedLinePoints(const EventArg& endDrawPayload);
    /// Jumps to a level number; false (logged) without a runner.
    static bool JumpToLevel(int level);
};

}  // namespace lg
