/*
 * Generates the named strokes of the sweep inside the view box shrunk by a margin. Fixed shapes
 * come first, then random ones drawn from a single seeded generator. The spiral and scribbles grow
 * point by point through Extend until the length cap refuses one, while the other shapes are not
 * capped here.
 */
#include "support/LineShapes.h"

#include <cmath>
#include <random>

#include <fmt/format.h>

namespace lg::bench {
namespace {

constexpr float kPi = 3.14159265f;
/// Kept clear of the screen's edges, where the in-level screen's buttons sit.
constexpr float kMargin = 0.3f;

float Length(const std::vector<Vec2>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Vec2::Distance(points[i - 1], points[i]);
    return length;
}

/// Appends `p` unless the stroke would pass `maxLength`; false once full.
bool Extend(std::vector<Vec2>& points, Vec2 p, float maxLength) {
    // The first point is accepted whatever the cap. With a cap of 10 and 9.5 already drawn, a
    // point 0.6 away is refused and the list stays as it was.
    if (!points.empty() && Length(points) + Vec2::Distance(points.back(), p) > maxLength) return false;
    points.push_back(p);
    return true;
}

// Gives steps + 1 points, both ends included; `from` and `sweep` are in radians.
std::vector<Vec2> Arc(Vec2 centre, float radius, float from, float sweep, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        float a = from + sweep * float(i) / float(steps);
        points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return points;
}

}  // namespace

std::vector<LineShape> SweepShapes(const ViewBox& view, float maxLength, uint32_t seed) {
    const Vec2 lo = view.lower + Vec2{kMargin, kMargin};
    const Vec2 hi = view.upper - Vec2{kMargin, kMargin};
    const Vec2 size = hi - lo;
    const Vec2 mid = (lo + hi) * 0.5f;
    std::vector<LineShape> shapes;
    // Shares are measured up from the lower edge, so across_80 lies near the top.
    for (float share : {0.8f, 0.6f, 0.4f, 0.2f})
        shapes.push_back({fmt::format("across_{:.0f}", share * 100),
                          {{lo.x, lo.y + size.y * share}, {hi.x, lo.y + size.y * share}}});
    shapes.push_back({"diagonal", {{lo.x, hi.y - size.y * 0.15f}, {hi.x, lo.y + size.y * 0.35f}}});
    shapes.push_back({"spiral", {}});
    for (int turn = 0; turn < 60; ++turn) {
        // The radius grows from 0.2 to at most 2.56 at turn 59, by when the angle is 20.65
        // radians, a little over three rounds. Reaching the cap earlier keeps the points so far.
        float a = float(turn) * 0.35f, r = 0.2f + 0.04f * float(turn);
        if (!Extend(shapes.back().waypoints, mid + Vec2{std::cos(a), std::sin(a)} * r, maxLength)) break;
    }

    // All random shapes draw from this one generator in turn, so adding, removing or reordering a
    // draw changes every shape after it, even with the same seed.
    std::mt19937 random(seed);
    auto uniform = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); };
    auto anywhere = [&] { return Vec2{uniform(lo.x, hi.x), uniform(lo.y, hi.y)}; };
    auto clamp = [&](Vec2 p) { return Vec2{std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)}; };
    for (int k = 0; k < 3; ++k) {
        LineShape s{fmt::format("scribble_{}", k), {anywhere()}};
        for (int leg = 0; leg < 40; ++leg) {
            float a = uniform(0, 2 * kPi), d = uniform(0.3f, 1.5f);
            // The step starts from the last clamped point, so a leg that would leave the box is
            // cut short at its edge and the next one goes on from there.
            if (!Extend(s.waypoints, clamp(s.waypoints.back() + Vec2{std::cos(a), std::sin(a)} * d), maxLength)) break;
        }
        shapes.push_back(std::move(s));
    }
    for (int k = 0; k < 6; ++k) {
        LineShape s{fmt::format("careless_{}", k), {}};
        const Vec2 start = anywhere();
        // Even k gives a straight line and odd k an arc, three of each. Clamping can shorten the
        // line below its drawn length and flatten the arc along an edge.
        if (k % 2 == 0) {
            float a = uniform(0, 2 * kPi), d = uniform(0.6f, 6.0f);
            s.waypoints = {start, clamp(start + Vec2{std::cos(a), std::sin(a)} * d)};
        } else {
            float r = uniform(0.5f, 2.0f), sweep = uniform(0.5f * kPi, 1.5f * kPi);
            for (Vec2 p : Arc(start, r, uniform(0, 2 * kPi), sweep, 24)) s.waypoints.push_back(clamp(p));
        }
        shapes.push_back(std::move(s));
    }
    return shapes;
}

}  // namespace lg::bench
