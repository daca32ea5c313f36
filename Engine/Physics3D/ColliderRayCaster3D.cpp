/*
 * Turns screen points into rays along +z and finds the nearest collider a ray enters, by testing
 * each active one on the mask's layers. Raycast normalizes the direction before any test, so
 * distances are world lengths whatever length the caller's direction had.
 */
#include "Engine/Physics3D/ColliderRayCaster3D.h"

#include <vector>

#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"

namespace lg {

Ray3D ColliderRayCaster3D::ScreenPointToRay(Vec2 screenPoint) const {
    Vec2 world = screenPoint;
    if (mScreenToWorld) world = mScreenToWorld(screenPoint);
    else if (Camera* camera = Camera::Main()) world = camera->ScreenToWorldPoint(screenPoint);
    return Ray3D{Vec3(world, mCameraDepth), Vec3{0, 0, 1}};
}

RaycastHit3D ColliderRayCaster3D::Raycast(const Ray3D& ray, float maxDistance, LayerMask mask) const {
    RaycastHit3D best;
    World* world = World::Current();
    if (!world || maxDistance < 0) return best;
    Ray3D unit{ray.origin, ray.direction.Normalized()};
    if (unit.direction.LengthSquared() == 0) return best;

    std::vector<Collider3D*> colliders;
    world->FindAll(colliders);
    // Starting at the limit makes one comparison serve both purposes: a hit at exactly maxDistance
    // still counts, and later hits must come closer. The tie check therefore asks for an earlier
    // hit first.
    float nearest = maxDistance;
    for (Collider3D* c : colliders) {
        if (!c->IsActiveAndEnabled() || !mask.Contains(c->Owner().Layer())) continue;
        Vec3 normal;
        std::optional<float> distance = c->Intersect(unit, normal);
        if (!distance || *distance > nearest) continue;
        if (best.collider && *distance == nearest) continue;  // ties: the first found stays
        nearest = *distance;
        best.collider = c;
        best.point = unit.GetPoint(*distance);
        best.normal = normal;
        best.distance = *distance;
    }
    return best;
}

}  // namespace lg
