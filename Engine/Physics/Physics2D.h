#pragma once
// Physics queries and settings of the current world, for game code:
//
//   RaycastHit2D hit;
//   if (Physics2D::CircleCast(p, 0.1f, {}, 1.0f, blocked, QueryTriggers::Include, &hit)) ...
//
// Casts report the first collider they touch; one that starts touching a
// collider hits it at distance 0. A zero direction (or distance) tests the
// starting place only. Masks select layers; triggers are seen unless
// QueryTriggers::Ignore is given. Non-finite arguments log an error and hit
// nothing. Without a current world nothing is ever hit.

#include <vector>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Math.h"
#include "Engine/Physics/RaycastHit2D.h"

namespace lg {

class Collider2D;
class PhysicsWorld;

class Physics2D {
public:
    static bool CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                           LayerMask mask = LayerMask::All(),
                           QueryTriggers triggers = QueryTriggers::Include,
                           RaycastHit2D* hit = nullptr);
    static bool Raycast(Vec2 origin, Vec2 direction, float distance,
                        LayerMask mask = LayerMask::All(),
                        QueryTriggers triggers = QueryTriggers::Include,
                        RaycastHit2D* hit = nullptr);
    static Collider2D* OverlapCircle(Vec2 centre, float radius, LayerMask mask = LayerMask::All(),
                                     QueryTriggers triggers = QueryTriggers::Include);
    /// Appends each overlapping collider once, in the order they were added.
    static size_t OverlapCircleAll(Vec2 centre, float radius, std::vector<Collider2D*>& out,
                                   LayerMask mask = LayerMask::All(),
                                   QueryTriggers triggers = QueryTriggers::Include);
    static Collider2D* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::All(),
                                    QueryTriggers triggers = QueryTriggers::Include);

    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);
    static bool LayersCollide(int a, int b);
    static void SetLayersCollide(int a, int b, bool collide);

    /// The current world's physics (made on first use), or null without a world.
    static PhysicsWorld* World();
};

}  // namespace lg
