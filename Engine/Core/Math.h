/*
 * Defines plain float value types and scalar helpers, nearly all of them returning new values
 * instead of changing their operands. Angles are given in degrees and converted to radians only
 * inside the rotation. Nothing is clamped unless a function's name says so, so interpolation can
 * overshoot and colour channels can leave 0..1.
 */
#pragma once
// Small value types shared by the whole tree: 2D vectors, colours, rectangles.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lg {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison: results of different calculations may differ in the last bit, where
    // math::Approximately suits better.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Enough for comparing distances, and saves the square root: (3, 4) gives 25.
    constexpr float LengthSquared() const { return x * x + y * y; }
    Vec2 Normalized() const {
        float len = Length();
        // A vector too short to have a usable direction gives zero instead of a division by almost
        // nothing. (3, 4) gives (0.6, 0.8).
        return len > 1e-9f ? Vec2{x / len, y / len} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when b lies counter-clockwise from a, with y up: (1, 0) and (0, 1) give 1, swapped
    // they give -1.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    /// Rotates a vector counter-clockwise by an angle in degrees.
    static Vec2 Rotate(Vec2 v, float degrees) {
        float r = degrees * kDegToRad;
        float c = std::cos(r), s = std::sin(r);
        // (1, 0) turned by 90 degrees gives (0, 1), up to rounding.
        return {v.x * c - v.y * s, v.x * s + v.y * c};
    }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Color {
    // A default colour is opaque white, which leaves another colour unchanged when multiplied with
    // it.
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float pr, float pg, float pb, float pa = 1.0f) : r(pr), g(pg), b(pb), a(pa) {}
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    /// From 0xRRGGBBAA.
    static constexpr Color FromRgba(uint32_t v) {
        // Red is the top byte: 0xFF8000FF gives r = 1, g = 128 / 255, about 0.502, b = 0 and a =
        // 1.
        return {float((v >> 24) & 0xFF) / 255.0f, float((v >> 16) & 0xFF) / 255.0f,
                float((v >> 8) & 0xFF) / 255.0f, float(v & 0xFF) / 255.0f};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // x, y: the minimum corner

    constexpr bool Contains(Vec2 p) const {
        // All four edges count as inside, so a point on the border of two touching rectangles is
        // in both.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool operator==(const Rect&) const = default;
};

namespace math {
// The upper bound is applied last, so it wins if lo is greater than hi.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is absolute. Near 1000 neighbouring floats lie about 6e-5 apart, so the default
// then accepts only equal values; pass a larger eps there.
inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }
}  // namespace math

}  // namespace lg
