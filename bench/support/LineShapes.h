#pragma once
// The strokes the line-shape sweep draws on every level: the longest line
// the drawer keeps, lines across the screen, a diagonal, scribbles, a
// spiral and careless strokes (short and long straight lines, arcs) from a
// fixed seed, plus the level's own hint. Each is a list of waypoints in
// world units; the drawer decides what of it becomes a line (it stops at
// blocked ground and drops strokes that are too short or too long), so
// every line measured is one a player could draw.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace lg::bench {

struct LineShape {
    std::string name;
    std::vector<Vec2> waypoints;
    int waitFrames = 0;  // frames the level runs before the press
};

/// The visible world: the design area through the main camera.
struct ViewBox {
    Vec2 lower, upper;
};

/// The shapes drawn on every level within `view`, the same for a seed.
/// `maxLength` caps the scribbles and spirals at what the drawer keeps.
std::vector<LineShape> SweepShapes(const ViewBox& view, float maxLength, uint32_t seed);

}  // namespace lg::bench
