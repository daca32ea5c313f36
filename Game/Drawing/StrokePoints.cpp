#include "Game/Drawing/StrokePoints.h"

#include <cmath>

namespace lg {

void GenerateSmoothPoints(Vec2 start, Vec2 end, float delta, std::vector<Vec2>& out) {
    // A spacing of 0 (or NaN) would never get anywhere.
    if (!(delta > 0) || !std::isfinite(delta)) return;
    const Vec2 way = end - start;
    const float distance = way.Length();
    if (!std::isfinite(distance) || distance <= delta) return;
    // Positions from the start by whole steps, not by adding steps up, so no
    // rounding creeps along a long stroke; the slack keeps an end lying a
    // whole number of steps away from being added through rounding.
    const float slack = delta * 1e-5f;
    for (int i = 1; distance - float(i - 1) * delta > delta + slack; ++i)
        out.push_back(start + way * (float(i) * delta / distance));
}

}  // namespace lg
