#pragma once
// The result of a physics query, and whether queries see trigger colliders.

#include "Engine/Core/Math.h"

namespace lg {

class Collider2D;
class Rigidbody2D;

/// Whether a query sees trigger colliders.
enum class QueryTriggers { Include, Ignore };

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null for a collider of a static body without one
    Vec2 point{};                      // where the cast touched the collider
    Vec2 normal{};                     // the collider's surface normal there, towards the caster
    float distance = 0;                // how far the cast went before touching
    float fraction = 0;  // distance / the cast's full distance (0 for a cast that starts touching)
    Vec2 centroid{};     // the cast circle's centre at the touch (the point for a ray)
};

}  // namespace lg
