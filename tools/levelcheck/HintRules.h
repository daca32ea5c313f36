#pragma once
// What a hint line must keep to be drawable as it stands: the drawer's
// length limits, no point on blocked ground, a first point where the drawer
// takes the press (no UI over it: the top bar and its coin button, the
// in-level screen, the overlays), and no point under a button of the
// in-level screen. The level checker judges recorded hints with it, and the hint
// finder and the level statistics their strokes.

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace lg::levelcheck {

struct HintRules {
    float minLength = 0.0f;
    float maxLength = 0.0f;
    /// True when the drawer refuses a world point (blocked ground).
    std::function<bool(Vec2)> isBlocked;
    /// The name of the on-screen button over a world point, or empty.
    std::function<std::string(Vec2)> buttonAt;
    /// The name of the UI that takes a press at a world point (the drawer
    /// begins no stroke there), or empty.
    std::function<std::string(Vec2)> uiAtPress;
};

/// The sum of the distances between consecutive points.
float StrokeLength(const std::vector<Vec2>& points);

/// What is wrong with the line, one text per problem (empty: drawable).
/// Only the first point on blocked ground and the first over a button are
/// named; a first point under a button is named for the button alone.
std::vector<std::string> HintLineProblems(const std::vector<Vec2>& points, const HintRules& rules);

}  // namespace lg::levelcheck
