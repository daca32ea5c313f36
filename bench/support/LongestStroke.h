#pragma once
// The longest stroke the line drawer keeps, as the world points it would
// hold: a zigzag of points one spacing apart, MaxLength long, its first leg
// at height `top` and the later ones below it.

#include <vector>

#include "Engine/Core/Math.h"

namespace lg {
class LinesDrawer;
}

namespace lg::bench {

/// A zigzag from x = -halfWidth to +halfWidth and back, each leg `drop` lower.
std::vector<Vec2> LongestStroke(const LinesDrawer& drawer, float top = 4.0f, float halfWidth = 3.0f,
                                float drop = 1.0f);

/// Whether every point of the stroke is clear of the drawer's blocked layers
/// (the same test the drawer makes), with a margin for the line's width.
bool StrokeIsClear(const LinesDrawer& drawer, const std::vector<Vec2>& points);

}  // namespace lg::bench
