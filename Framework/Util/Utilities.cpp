#include "Framework/Util/Utilities.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/EnumInfo.h"
#include "Engine/Core/Log.h"
#include "Framework/Util/UnbiasedTime.h"

namespace lg {
namespace {

// Lets a target exactly 45 degrees off the side count as being on that side
// despite rounding.
constexpr float kSideAngleSlack = 1e-3f;
constexpr float kSideAngle = 45.0f;

template <typename V>
std::optional<std::vector<V>> PathPoints(V start, V end, V center, int n) {
    if (n < 1) {
        Log::Error("GetPathPoints: {} segments asked for; at least 1 is needed", n);
        return std::nullopt;
    }
    std::vector<V> points;
    points.reserve(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        float t = math::Clamp01(float(i) / float(n));
        points.push_back(V::Lerp(V::Lerp(start, center, t), V::Lerp(center, end, t), t));
    }
    return points;
}

float AngleFromCosine(double dot, double lengthsSquared) {
    if (lengthsSquared < 1e-30) return 0.0f;
    double c = std::clamp(dot / std::sqrt(lengthsSquared), -1.0, 1.0);
    return float(std::acos(c) * 180.0 / 3.14159265358979323846);
}

/// A point or direction of the 2D scene in the ground plane of a y-up world.
Vec3 OnGround(Vec2 v) { return {v.x, 0.0f, v.y}; }

}  // namespace

std::string Utilities::NumForShort(int pNum) { return std::to_string(pNum); }

std::optional<std::vector<Vec2>> Utilities::GetPathPoints(Vec2 startPos, Vec2 endPos, Vec2 centerPos,
                                                          int needPointNumber) {
    return PathPoints(startPos, endPos, centerPos, needPointNumber);
}

std::optional<std::vector<Vec3>> Utilities::GetPathPoints(Vec3 startPos, Vec3 endPos, Vec3 centerPos,
                                                          int needPointNumber) {
    return PathPoints(startPos, endPos, centerPos, needPointNumber);
}

float Utilities::GetAngle(Vec2 a, Vec2 b) { return GetAngle(Vec3(a), Vec3(b)); }

float Utilities::GetAngle(Vec3 a, Vec3 b) {
    return AngleFromCosine(double(Vec3::Dot(a, b)), double(a.LengthSquared()) * double(b.LengthSquared()));
}

Vec3 Utilities::RotateRound(Vec3 position, Vec3 center, Vec3 axis, float angle) {
    return center + Vec3::Rotate(position - center, axis, angle);
}

DirectionType Utilities::CheckTargetDirForMe(const Transform& self, const Transform& target) {
    return CheckTargetDirForMe(OnGround(self.Position()), OnGround(self.Up()), OnGround(self.Right()),
                               OnGround(target.Position()));
}

DirectionType Utilities::CheckTargetDirForMe(Vec3 selfPosition, Vec3 forward, Vec3 right,
                                             Vec3 targetPosition) {
    Vec3 d = targetPosition - selfPosition;
    Vec3 dn = d.Normalized();
    float side = Vec3::Cross(forward, dn).y;
    if (side > 0 && GetAngle(right, d) <= kSideAngle + kSideAngleSlack) return DirectionType::Right;
    if (side < 0 && GetAngle(-right, d) <= kSideAngle + kSideAngleSlack) return DirectionType::Left;
    float ahead = Vec3::Dot(forward, dn);
    if (ahead > 0) return DirectionType::Forward;
    if (ahead < 0) return DirectionType::Back;
    return DirectionType::Left;
}

std::optional<TimeSpan> Utilities::GetOfflineTime(std::string_view lastOfflineTime) {
    std::string error;
    std::optional<PackedDateTime> last = ParsePackedDateTime(lastOfflineTime, &error);
    if (!last) {
        Log::Warn("GetOfflineTime: {}", error);
        return std::nullopt;
    }
    UnbiasedTime* clock = UnbiasedTime::Ins();
    DateTime now = clock ? clock->Now() : UnbiasedTime::NowWithOffset(0);
    return now - last->value;
}

LG_REGISTER_ENUM(DirectionType, {{"Left", DirectionType::Left},
                                 {"Right", DirectionType::Right},
                                 {"Forward", DirectionType::Forward},
                                 {"Back", DirectionType::Back}});

}  // namespace lg
