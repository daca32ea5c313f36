#pragma once
// A 3D vector, for the few places that think in three dimensions: rays cast
// into the scene, rotations about an arbitrary axis, directions in a ground
// plane. The scene itself is 2D; Vec3{v.x, v.y, 0} lifts a point into it.

#include <cmath>

#include "Engine/Core/Math.h"

namespace lg {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float px, float py, float pz) : x(px), y(py), z(pz) {}
    constexpr explicit Vec3(Vec2 v, float pz = 0.0f) : x(v.x), y(v.y), z(pz) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    Vec3 Normalized() const {
        float len = Length();
        return len > 1e-9f ? Vec3{x / len, y / len, z / len} : Vec3{};
    }

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    /// Rotates v by `degrees` about `axis` (right-handed: counter-clockwise
    /// seen from the tip of the axis). A zero axis leaves v as it is.
    static Vec3 Rotate(Vec3 v, Vec3 axis, float degrees) {
        Vec3 k = axis.Normalized();
        if (k.LengthSquared() == 0.0f) return v;
        float r = degrees * kDegToRad;
        float c = std::cos(r), s = std::sin(r);
        // Rodrigues' rotation formula.
        return v * c + Cross(k, v) * s + k * (Dot(k, v) * (1.0f - c));
    }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

}  // namespace lg
