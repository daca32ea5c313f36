#pragma once
// Turns a screen point into enter, stay and exit notifications for the 3D
// collider under it, one cast at a time: moving from A to B gives exit(A)
// then enter(B); staying on A gives stay(A); leaving A for nothing gives
// exit(A) once.

#include "Engine/Core/Layers.h"
#include "Engine/Core/Math.h"
#include "Engine/Physics3D/IRayCaster3D.h"
#include "Framework/Messaging/Multicast.h"

namespace lg {

class RayCasterInput {
public:
    using Handler = Multicast<RaycastHit3D>::Handler;

    /// `caster` supplies the main camera and the colliders; it must outlive
    /// this object.
    explicit RayCasterInput(const IRayCaster3D& caster) : mCaster(caster) {}

    void CastMouseRay(Vec2 screenPoint, float maxDistance, LayerMask layerMask);
    /// Forgets the previous hit, so the next hit is an enter.
    void ResetRayInfo() { previousCollider = {}; }

    // Subscribers are added and removed atomically, from any thread.
    Multicast<RaycastHit3D> OnRayEnter;
    Multicast<RaycastHit3D> OnRayStay;
    Multicast<RaycastHit3D> OnRayExit;

private:
    const IRayCaster3D& mCaster;
    RaycastHit3D previousCollider;
};

}  // namespace lg
