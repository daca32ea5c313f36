#pragma once
// Small shared operations: number texts, curve points, angles and
// rotations, direction tests and the offline-time span.
//
// The text-count and rise-and-fade animations, the particle restart and the
// UI coordinate conversions join these with the tweens, the particles and
// the UI canvas.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Vec3.h"
#include "Framework/Util/DateTime.h"
#include "Framework/Util/DirectionType.h"

namespace lg {

class Utilities {
public:
    /// The number in plain decimal, never abbreviated: 1500 gives "1500".
    static std::string NumForShort(int pNum);

    /// needPointNumber + 1 points of the quadratic Bezier curve from
    /// startPos through the control point centerPos to endPos, evenly spaced
    /// in the curve's parameter. None, with an error line, when fewer than
    /// one segment is asked for.
    static std::optional<std::vector<Vec2>> GetPathPoints(Vec2 startPos, Vec2 endPos, Vec2 centerPos,
                                                          int needPointNumber);
    static std::optional<std::vector<Vec3>> GetPathPoints(Vec3 startPos, Vec3 endPos, Vec3 centerPos,
                                                          int needPointNumber);

    /// The unsigned angle between two vectors, 0 to 180 degrees; 0 when
    /// either is zero.
    static float GetAngle(Vec2 a, Vec2 b);
    static float GetAngle(Vec3 a, Vec3 b);

    /// position rotated by `angle` degrees about `axis` through `center`.
    static Vec3 RotateRound(Vec3 position, Vec3 center, Vec3 axis, float angle);

    /// Where target lies for self. The test is made in a ground plane: seen
    /// from above, an object faces along its local up axis and its right is
    /// its local x axis, which is how the 2D scene reads as a map.
    static DirectionType CheckTargetDirForMe(const Transform& self, const Transform& target);
    /// The same in a y-up 3D world, whose ground is the x-z plane: right
    /// when the target is right of forward and within 45 degrees of the
    /// right direction, left likewise, otherwise ahead or behind; a target
    /// exactly abreast (or at self's place) counts as left.
    static DirectionType CheckTargetDirForMe(Vec3 selfPosition, Vec3 forward, Vec3 right,
                                             Vec3 targetPosition);

    /// The time since a stored packed date-time, by the UTC+8 clock
    /// (UnbiasedTime). None, with a warning, when the text is not one.
    static std::optional<TimeSpan> GetOfflineTime(std::string_view lastOfflineTime);
};

}  // namespace lg
