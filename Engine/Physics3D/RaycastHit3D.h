#pragma once
// What a ray cast found. A miss has no collider.

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Physics3D/Collider3D.h"

namespace lg {

struct RaycastHit3D {
    Handle<Collider3D> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;

    /// True when the cast hit something, even if that collider has been
    /// destroyed since.
    bool HasCollider() const { return collider.WasSet(); }
};

}  // namespace lg
