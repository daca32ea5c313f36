#pragma once
// Base of the 3D shapes that rays can hit. The scene is 2D: a shape sits at
// its object's world position in x and y, at `depth` in z, and takes the
// object's scale in x and y. The object's layer is the shape's layer.

#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Physics3D/Ray3D.h"

namespace lg {

class Collider3D : public Component {
public:
    /// The distance along the ray at which it enters the shape, with the
    /// surface normal there. None on a miss and when the ray starts inside.
    virtual std::optional<float> Intersect(const Ray3D& ray, Vec3& normal) const = 0;

    /// The shape's centre in the world.
    Vec3 Center() const;

    float mDepth = 0.0f;
};

class SphereCollider3D : public Collider3D {
public:
    std::optional<float> Intersect(const Ray3D& ray, Vec3& normal) const override;
    /// Before scale; the larger of the object's x and y scales applies.
    float mRadius = 0.5f;
};

/// A box with faces along the axes, turned with its object about z.
class BoxCollider3D : public Collider3D {
public:
    std::optional<float> Intersect(const Ray3D& ray, Vec3& normal) const override;
    /// Full extents before scale.
    Vec3 mSize{1, 1, 1};
};

}  // namespace lg
