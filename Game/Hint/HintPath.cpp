/*
 * Adds up segment lengths once at construction, so that a lookup by share is a binary search plus
 * one interpolation.
 */
#include "Game/Hint/HintPath.h"

#include <algorithm>

namespace lg {

HintPath::HintPath(std::vector<Vec3> points) : mPoints(std::move(points)) {
    mDistance.reserve(mPoints.size());
    for (size_t i = 0; i < mPoints.size(); ++i) {
        if (i) mLength += (mPoints[i] - mPoints[i - 1]).Length();
        mDistance.push_back(mLength);
    }
}

// Points (0,0), (3,0), (3,1) give distances 0, 3, 4; share 0.5 is distance 2, so i = 1, u = 2/3
// and the result is (2,0).
Vec3 HintPath::At(float share) const {
    if (mPoints.empty()) return {};
    if (mLength <= 0.0f) return mPoints.front();
    const float at = std::clamp(share, 0.0f, 1.0f) * mLength;
    // The first point whose distance reaches `at`; the segment before it holds the point.
    size_t i = size_t(std::lower_bound(mDistance.begin(), mDistance.end(), at) - mDistance.begin());
    if (i == 0) return mPoints.front();
    if (i >= mPoints.size()) return mPoints.back();
    const float span = mDistance[i] - mDistance[i - 1];
    const float u = span > 0.0f ? (at - mDistance[i - 1]) / span : 1.0f;
    return mPoints[i - 1] + (mPoints[i] - mPoints[i - 1]) * u;
}

}  // namespace lg
