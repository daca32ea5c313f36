/*
 * Makes random strokes of six shapes from a seeded generator, as lists of waypoints kept within
 * the screen. LevelSeed gives a level its own starting state, and NextCarelessStroke then draws
 * shape, geometry and waiting time from one StrokeRandom. Each draw moves that generator on, so
 * adding, removing or reordering draws changes the strokes that follow under the same seed.
 */
#include "tools/levelstats/CarelessStrokes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lg::levelstats {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Strokes stay this far inside the screen's edge, where a finger still is.
constexpr float kEdge = 0.1f;
// With the 0.1 margin, points lie within 3.5 units of the centre sideways and 6.3 up or down.
constexpr float kMaxX = kScreenHalfWidth - kEdge;
constexpr float kMaxY = kScreenHalfHeight - kEdge;
// A sweep is between 60 and 240 degrees.
constexpr float kArcSweepMin = kPi / 3, kArcSweepMax = kPi * 4 / 3;
constexpr float kArcStep = kPi / 12;  // one waypoint each 15 degrees
constexpr int kScribbleLegsMin = 4, kScribbleLegsMax = 7;
constexpr float kScribbleLegMin = 0.4f;
constexpr float kAcrossTiltMax = 1.5f;  // how far the far end may rise or fall

// Each axis is clamped alone, so a point beyond one edge keeps its other coordinate.
Vec2 OnScreen(Vec2 p) { return {std::clamp(p.x, -kMaxX, kMaxX), std::clamp(p.y, -kMaxY, kMaxY)}; }

Vec2 AnywhereOnScreen(StrokeRandom& r) {
    const float x = r.Uniform(-kMaxX, kMaxX);
    return {x, r.Uniform(-kMaxY, kMaxY)};
}

Vec2 Direction(StrokeRandom& r) {
    const float a = r.Uniform(0.0f, 2 * kPi);
    return {std::cos(a), std::sin(a)};
}

/// A straight stroke of about `length` through a point anywhere, kept on screen.
std::vector<Vec2> Straight(StrokeRandom& r, float length) {
    const Vec2 centre = AnywhereOnScreen(r);
    const Vec2 half = Direction(r) * (length * 0.5f);
    // Clamping an end can shorten the stroke: a level one of length 2 centred at x 3.4 runs from
    // 2.4 to 3.5 and is 1.1 long.
    return {OnScreen(centre - half), OnScreen(centre + half)};
}

}  // namespace

uint64_t StrokeRandom::Next() {
    // The state only ever moves by this constant and wraps at 64 bits; the mixing works on a copy,
    // so a seed of 0 is as good as another.
    uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float StrokeRandom::Uniform(float lo, float hi) {
    // The top 24 bits: every value exact in a float, the same on every machine.
    const float unit = float(Next() >> 40) / float(1u << 24);
    // The unit runs from 0 to just below 1; with lo 1, hi 2.5 and unit 0.5 the result is 1.75.
    return lo + (hi - lo) * unit;
}

// For n of 1 or less nothing is drawn, so the generator does not move. The bias of the remainder
// is negligible for small n against 64 bits.
int StrokeRandom::Below(int n) { return n <= 1 ? 0 : int(Next() % uint64_t(n)); }

const char* ShapeName(StrokeShape shape) {
    switch (shape) {
        case StrokeShape::Dot: return "dot";
        case StrokeShape::Short: return "short";
        case StrokeShape::Long: return "long";
        case StrokeShape::Across: return "across";
        case StrokeShape::Arc: return "arc";
        case StrokeShape::Scribble: return "scribble";
    }
    return "?";
}

uint64_t LevelSeed(uint64_t seed, int level) {
    // The factor is odd and the mixing is one-to-one in 64 bits, so under one seed two different
    // levels never get the same starting state.
    StrokeRandom mix(seed ^ (uint64_t(level) * 0xD1B54A32D192ED03ull));
    return mix.Next();
}

CarelessStroke NextCarelessStroke(StrokeRandom& r) {
    CarelessStroke s;
    // The cast relies on the enum running from 0 without gaps and on kShapeCount matching its
    // length.
    s.shape = StrokeShape(r.Below(kShapeCount));
    switch (s.shape) {
        case StrokeShape::Dot:
            s.waypoints = Straight(r, r.Uniform(StrokeSizes::kDotMin, StrokeSizes::kDotMax));
            break;
        case StrokeShape::Short:
            s.waypoints = Straight(r, r.Uniform(StrokeSizes::kShortMin, StrokeSizes::kShortMax));
            break;
        case StrokeShape::Long:
            s.waypoints = Straight(r, r.Uniform(StrokeSizes::kLongMin, StrokeSizes::kLongMax));
            break;
        case StrokeShape::Across: {
            const float y = r.Uniform(-kMaxY, kMaxY);
            const float tilt = r.Uniform(-kAcrossTiltMax, kAcrossTiltMax);
            // Picks the direction: 1 goes from the left edge to the right, -1 the other way.
            const float side = r.Below(2) ? 1.0f : -1.0f;
            s.waypoints = {OnScreen({-side * kMaxX, y}), OnScreen({side * kMaxX, y + tilt})};
            break;
        }
        case StrokeShape::Arc: {
            const Vec2 centre = AnywhereOnScreen(r);
            const float radius = r.Uniform(StrokeSizes::kArcRadiusMin, StrokeSizes::kArcRadiusMax);
            const float from = r.Uniform(0.0f, 2 * kPi);
            const float sweep = r.Uniform(kArcSweepMin, kArcSweepMax) * (r.Below(2) ? 1.0f : -1.0f);
            // Rounded up so that no step exceeds 15 degrees: a sweep of 100 degrees takes 7 steps
            // of about 14.3 and gives 8 waypoints. The smallest sweep keeps the divisor below
            // above zero.
            const int steps = int(std::ceil(std::abs(sweep) / kArcStep));
            for (int i = 0; i <= steps; ++i) {
                const float a = from + sweep * float(i) / float(steps);
                s.waypoints.push_back(OnScreen(centre + Vec2{std::cos(a), std::sin(a)} * radius));
            }
            break;
        }
        case StrokeShape::Scribble: {
            Vec2 p = AnywhereOnScreen(r);
            s.waypoints.push_back(p);
            // The + 1 makes the maximum reachable: 4 to 7 legs, hence 5 to 8 waypoints.
            const int legs = kScribbleLegsMin + r.Below(kScribbleLegsMax - kScribbleLegsMin + 1);
            for (int i = 0; i < legs; ++i) {
                // The clamped point is kept as the start of the next leg, so a scribble that meets
                // the edge goes on from there.
                p = OnScreen(p + Direction(r) * r.Uniform(kScribbleLegMin, StrokeSizes::kScribbleStep));
                s.waypoints.push_back(p);
            }
            break;
        }
    }
    s.waitFrames = r.Below(StrokeSizes::kMaxWaitFrames + 1);
    return s;
}

}  // namespace lg::levelstats
