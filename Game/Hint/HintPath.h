#pragma once
// A hint line as a path: the point at a share of its whole length, with
// straight segments between the points, so a hand moves along it at an even
// speed.

#include <vector>

#include "Engine/Core/Vec3.h"

namespace lg {

class HintPath {
public:
    explicit HintPath(std::vector<Vec3> points);
    /// The point at `share` (0..1, clamped) of the length; the origin for an empty path.
    Vec3 At(float share) const;
    float Length() const { return mLength; }
    bool Empty() const { return mPoints.empty(); }

private:
    std::vector<Vec3> mPoints;
    std::vector<float> mDistance;  // from the first point to each point
    float mLength = 0.0f;
};

}  // namespace lg
