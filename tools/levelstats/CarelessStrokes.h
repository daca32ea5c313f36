#pragma once
// The strokes of a careless new player, as waypoints in world units: drawn
// anywhere on the 7.2 x 12.8 screen, of several shapes, begun at different
// moments after the level is placed. A seed gives the same strokes on every
// machine (our own generator and mapping, not the library's distributions).

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace lg::levelstats {

/// SplitMix64: small, fast and the same everywhere.
class StrokeRandom {
public:
    explicit StrokeRandom(uint64_t seed) : mState(seed) {}
    uint64_t Next();
    /// Uniform in [lo, hi).
    float Uniform(float lo, float hi);
    /// Uniform in 0 .. n-1.
    int Below(int n);

private:
    uint64_t mState;
};

enum class StrokeShape { Dot, Short, Long, Across, Arc, Scribble };
inline constexpr int kShapeCount = 6;
/// "dot", "short", ... as the report names them.
const char* ShapeName(StrokeShape shape);

struct CarelessStroke {
    StrokeShape shape = StrokeShape::Dot;
    std::vector<Vec2> waypoints;
    int waitFrames = 0;  // frames after the level is placed before the press
};

/// The size of every shape, in world units.
struct StrokeSizes {
    static constexpr float kDotMin = 0.55f;  // the drawer keeps whole spacings: at least 0.5, its shortest
    static constexpr float kDotMax = 0.95f;  // a dot is shorter than one unit
    static constexpr float kShortMin = 1.0f, kShortMax = 2.5f;
    static constexpr float kLongMin = 2.5f, kLongMax = 6.0f;
    static constexpr float kArcRadiusMin = 0.6f, kArcRadiusMax = 2.5f;
    static constexpr float kScribbleStep = 1.2f;  // the farthest one leg of a scribble reaches
    /// The latest a careless stroke begins: six seconds of looking.
    static constexpr int kMaxWaitFrames = 360;
};

/// The screen in world units (the game camera's view).
inline constexpr float kScreenHalfWidth = 3.6f;
inline constexpr float kScreenHalfHeight = 6.4f;

/// The seed of level `level`'s strokes under the run's seed: levels are
/// independent of each other and of the order they are measured in.
uint64_t LevelSeed(uint64_t seed, int level);

/// The next careless stroke: each shape equally often, anywhere on screen.
CarelessStroke NextCarelessStroke(StrokeRandom& random);

}  // namespace lg::levelstats
