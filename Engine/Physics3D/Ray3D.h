#pragma once
// A ray in 3D: an origin and a unit direction.

#include "Engine/Core/Vec3.h"

namespace lg {

struct Ray3D {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace lg
