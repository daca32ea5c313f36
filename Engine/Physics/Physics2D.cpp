/*
 * Forwards static calls to the PhysicsWorld of the current World, looked up anew on each call so
 * that no pointer is kept between calls. Without a current World, queries find nothing, setters do
 * nothing and getters return a default.
 */
#include "Engine/Physics/Physics2D.h"

#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace lg {

PhysicsWorld* Physics2D::World() {
    // The lg:: is needed: inside this class a bare World names this method, not the type.
    lg::World* w = lg::World::Current();
    return w ? &w->System<PhysicsWorld>() : nullptr;
}

bool Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                           LayerMask mask, QueryTriggers triggers, RaycastHit2D* hit) {
    PhysicsWorld* p = World();
    // The && stops before the cast when there is no world, so hit is left as the caller had it.
    return p && p->CircleCast(origin, radius, direction, distance, mask, triggers, hit);
}

bool Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                        QueryTriggers triggers, RaycastHit2D* hit) {
    PhysicsWorld* p = World();
    return p && p->Raycast(origin, direction, distance, mask, triggers, hit);
}

Collider2D* Physics2D::OverlapCircle(Vec2 centre, float radius, LayerMask mask,
                                     QueryTriggers triggers) {
    PhysicsWorld* p = World();
    return p ? p->OverlapCircle(centre, radius, mask, triggers) : nullptr;
}

size_t Physics2D::OverlapCircleAll(Vec2 centre, float radius, std::vector<Collider2D*>& out,
                                   LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld* p = World();
    // Without a world, out is not cleared: go by the returned 0, not by its size.
    return p ? p->OverlapCircleAll(centre, radius, mask, triggers, out) : 0;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld* p = World();
    return p ? p->OverlapPoint(point, mask, triggers) : nullptr;
}

Vec2 Physics2D::Gravity() {
    PhysicsWorld* p = World();
    return p ? p->Gravity() : Vec2{};
}

void Physics2D::SetGravity(Vec2 gravity) {
    if (PhysicsWorld* p = World()) p->SetGravity(gravity);
}

bool Physics2D::LayersCollide(int a, int b) {
    PhysicsWorld* p = World();
    // With no world to ask, any two layers count as colliding.
    return p ? p->LayersCollide(a, b) : true;
}

void Physics2D::SetLayersCollide(int a, int b, bool collide) {
    if (PhysicsWorld* p = World()) p->SetLayersCollide(a, b, collide);
}

}  // namespace lg
