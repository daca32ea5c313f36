/*
 * Builds the zigzag from the drawer's own spacing and maximum length, and tests a stroke's points
 * against its blocked layers.
 */
#include "support/LongestStroke.h"

#include "Engine/Physics/Physics2D.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Drawing/StrokePoints.h"

namespace lg::bench {

std::vector<Vec2> LongestStroke(const LinesDrawer& drawer, float top, float halfWidth, float drop) {
    const float spacing = drawer.linePointsMinDistance;
    // One more point than gaps: length 10 at spacing 0.5 needs 21. The small addition keeps a
    // quotient such as 19.99999 from being cut down to 19.
    const size_t wanted = size_t(drawer.MaxLength / spacing + 1e-3f) + 1;
    std::vector<Vec2> points{{-halfWidth, top}};
    Vec2 corner = points.front();
    // The leg limit ends the loop even if the generator adds no points, so the result can be
    // shorter than wanted.
    for (int leg = 1; points.size() < wanted && leg < 1000; ++leg) {
        const Vec2 next{leg % 2 ? halfWidth : -halfWidth, top - drop * float(leg)};
        // Aim a hair past the corner so the generator reaches the corner itself.
        std::vector<Vec2> steps;
        GenerateSmoothPoints(points.back(), next + (next - corner) * 1e-3f, spacing, steps);
        for (Vec2 p : steps) {
            if (points.size() >= wanted) break;
            points.push_back(p);
        }
        corner = next;
    }
    return points;
}

bool StrokeIsClear(const LinesDrawer& drawer, const std::vector<Vec2>& points) {
    for (Vec2 p : points)
        if (Physics2D::CircleCast(p, drawer.lineWidth, {}, 1.0f, drawer.cantDrawOverLayer)) return false;
    return true;
}

}  // namespace lg::bench
