#pragma once
// Ray casts against the Collider3D components of the current world, from an
// orthographic camera that looks into the scene along +z: a screen point
// becomes the world point under it, and the ray starts there at the
// camera's depth. Unless told otherwise, the screen point is mapped through
// the main camera of the moment (Camera::Main()); without one it is taken
// as a world point.

#include <functional>

#include "Engine/Physics3D/IRayCaster3D.h"

namespace lg {

class ColliderRayCaster3D : public IRayCaster3D {
public:
    /// Screen pixels to world x and y; empty: as the main camera maps them.
    using ScreenToWorld = std::function<Vec2(Vec2 screenPoint)>;

    explicit ColliderRayCaster3D(ScreenToWorld screenToWorld = {}, float cameraDepth = -100.0f)
        : mScreenToWorld(std::move(screenToWorld)), mCameraDepth(cameraDepth) {}

    Ray3D ScreenPointToRay(Vec2 screenPoint) const override;
    RaycastHit3D Raycast(const Ray3D& ray, float maxDistance, LayerMask mask) const override;

private:
    ScreenToWorld mScreenToWorld;
    float mCameraDepth;
};

}  // namespace lg
