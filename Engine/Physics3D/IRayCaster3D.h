#pragma once
// 3D ray casts from the main camera: what a 3D physics provider offers to
// the code that turns a screen point into the collider under it.

#include "Engine/Core/Layers.h"
#include "Engine/Core/Math.h"
#include "Engine/Physics3D/Ray3D.h"
#include "Engine/Physics3D/RaycastHit3D.h"

namespace lg {

class IRayCaster3D {
public:
    virtual ~IRayCaster3D() = default;
    /// The main camera's ray through a screen point, in pixels.
    virtual Ray3D ScreenPointToRay(Vec2 screenPoint) const = 0;
    /// The nearest collider on the mask's layers that the ray enters within
    /// maxDistance; a record without a collider on a miss.
    virtual RaycastHit3D Raycast(const Ray3D& ray, float maxDistance, LayerMask mask) const = 0;
};

}  // namespace lg
