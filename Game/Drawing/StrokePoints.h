#pragma once
// The points a stroke gains when the pointer moves from the last point to a
// new place: steps of exactly `delta` towards it, stopping once what is left
// is not longer than `delta`. The new place itself is never added, so points
// always lie exactly `delta` apart along the stroke.

#include <vector>

#include "Engine/Core/Math.h"

namespace lg {

/// Appends the steps to `out`; nothing for a distance not above `delta`, and
/// nothing for a `delta` that is not a positive finite number.
void GenerateSmoothPoints(Vec2 start, Vec2 end, float delta, std::vector<Vec2>& out);

}  // namespace lg
