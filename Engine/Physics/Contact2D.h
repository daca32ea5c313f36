#pragma once
// What a component learns about a touch between two solid colliders. Each
// side gets its own view: `collider` is always the other side's.

#include <array>

#include "Engine/Core/Math.h"

namespace lg {

class Collider2D;
class Rigidbody2D;

struct Contact2D {
    /// The other side's collider, and its rigidbody (null for a collider of a
    /// static body without one).
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    /// This side's collider.
    Collider2D* ownCollider = nullptr;
    /// Unit normal of the other side's surface at the touch: it points from
    /// the other collider towards this one (a ball resting on the ground gets
    /// (0, 1)). Zero on exit.
    Vec2 normal{};
    /// Touching points in world space; none on exit.
    int pointCount = 0;
    std::array<Vec2, 2> points{};
    /// Velocity of this side relative to the other at the first point (or
    /// between the centres of mass when there is none), metres per second.
    Vec2 relativeVelocity{};
};

}  // namespace lg
