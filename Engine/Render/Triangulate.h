#pragma once
// Triangles covering a simple polygon (convex or concave, either winding),
// by ear clipping. A polygon that crosses itself gets as many triangles as
// can be clipped, never a hang.

#include <vector>

#include "Engine/Core/Math.h"

namespace lg {

/// Index triples into `polygon`.
std::vector<int> Triangulate(const std::vector<Vec2>& polygon);

}  // namespace lg
