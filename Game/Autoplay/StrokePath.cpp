/*
 * Traces a stroke leg by leg: DrawerPoints moves a pointer in small steps and hands each position
 * to GenerateSmoothPoints, together with the last output point and the output list.
 */
#include "Game/Autoplay/StrokePath.h"

#include <algorithm>
#include <cmath>

#include "Game/Drawing/StrokePoints.h"

namespace lg {

bool StrokePath::IsSpaced(const std::vector<Vec2>& points, float spacing) {
    for (size_t i = 1; i < points.size(); ++i)
        if (std::fabs((points[i] - points[i - 1]).Length() - spacing) > spacing * kSpacingTolerance) return false;
    return true;
}

std::vector<Vec2> StrokePath::DrawerPoints(const std::vector<Vec2>& waypoints, float spacing) {
    if (waypoints.empty() || !(spacing > 0) || IsSpaced(waypoints, spacing)) return waypoints;
    std::vector<Vec2> out{waypoints.front()};
    for (size_t i = 1; i < waypoints.size(); ++i) {
        const Vec2 from = waypoints[i - 1];
        const Vec2 leg = waypoints[i] - from;
        // A leg of 10 at spacing 2 takes ceil(10 / 0.5) = 20 steps; a zero-length leg still takes
        // one.
        const int steps = std::max(1, int(std::ceil(leg.Length() / (spacing * kTraceStep))));
        for (int k = 1; k <= steps; ++k) GenerateSmoothPoints(out.back(), from + leg * (float(k) / float(steps)), spacing, out);
    }
    return out;
}

}  // namespace lg
