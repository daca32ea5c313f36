/*
 * Works out where a ray enters a sphere or a box, by the quadratic formula for the one and by
 * clipping against three pairs of faces for the other. Both read the object's Transform at each
 * call and keep nothing between calls. The sphere's formula leaves out the direction's squared
 * length, so callers must pass a unit direction. The normal is written only when a distance is
 * returned.
 */
#include "Engine/Physics3D/Collider3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/SceneObject.h"

namespace lg {

Vec3 Collider3D::Center() const { return Vec3(GetTransform().Position(), mDepth); }

std::optional<float> SphereCollider3D::Intersect(const Ray3D& ray, Vec3& normal) const {
    Vec2 scale = GetTransform().LossyScale();
    float radius = mRadius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    Vec3 center = Center();
    Vec3 toOrigin = ray.origin - center;
    // Positive only outside the sphere. With radius 0.5, the origin 100 in front of the centre and
    // the ray aimed at it, c is 9999.75, b is -100, the discriminant 0.25 and the distance 99.5.
    float c = toOrigin.LengthSquared() - radius * radius;
    if (radius <= 0 || c <= 0) return std::nullopt;  // no shape, or the ray starts inside
    float b = Vec3::Dot(toOrigin, ray.direction);
    float discriminant = b * b - c;
    if (b > 0 || discriminant < 0) return std::nullopt;  // pointing away, or passing by
    // The smaller root is the near side; the larger one is where the ray leaves.
    float distance = -b - std::sqrt(discriminant);
    normal = (ray.GetPoint(distance) - center).Normalized();
    return distance;
}

std::optional<float> BoxCollider3D::Intersect(const Ray3D& ray, Vec3& normal) const {
    const Transform& t = GetTransform();
    Vec2 scale = t.LossyScale();
    Vec3 half{std::fabs(mSize.x * scale.x) * 0.5f, std::fabs(mSize.y * scale.y) * 0.5f,
              std::fabs(mSize.z) * 0.5f};
    // Into the box's frame: centred, unturned.
    const Vec3 zAxis{0, 0, 1};
    float turn = t.Rotation();
    // Turning the ray back by the object's angle lets the box be tested as axis-aligned. Rotation
    // keeps lengths, so the distance found here holds in the world too.
    Vec3 origin = Vec3::Rotate(ray.origin - Center(), zAxis, -turn);
    Vec3 direction = Vec3::Rotate(ray.direction, zAxis, -turn);

    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float h[3] = {half.x, half.y, half.z};
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them, and dividing by a zero
        // component could give NaN for an origin exactly on a face.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < -h[axis] || o[axis] > h[axis]) return std::nullopt;  // parallel, outside
            continue;
        }
        float near = (-h[axis] - o[axis]) / d[axis];
        float far = (h[axis] - o[axis]) / d[axis];
        float sign = -1;  // entering through the face on the minus side
        if (near > far) {
            std::swap(near, far);
            sign = 1;
        }
        // The ray is inside the box only once it has passed the near face on every axis, so the
        // latest entry counts. At an exact edge the earlier axis keeps the normal.
        if (near > enter) {
            enter = near;
            enterAxis = axis;
            enterSign = sign;
        }
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    if (enterAxis < 0 || enter <= 0) return std::nullopt;  // the ray starts inside or behind
    Vec3 local{enterAxis == 0 ? enterSign : 0, enterAxis == 1 ? enterSign : 0, enterAxis == 2 ? enterSign : 0};
    normal = Vec3::Rotate(local, zAxis, turn);
    return enter;
}

}  // namespace lg
