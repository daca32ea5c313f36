#pragma once
// A circle around the offset. Its radius scales with the larger of the
// object's two world scale factors.
//
// A circle on a point of a thick edge collider of its own object, no wider
// than the edge and of the same friction, bounciness and trigger setting,
// is already part of the edge's shape: it makes no piece of its own (a drawn
// line's circle per point costs nothing to pair), but its mass counts.

#include "Engine/Physics/Collider2D.h"

namespace lg {

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return mRadius; }
    void SetRadius(float radius);

    static void Reflect(TypeBuilder<CircleCollider2D>& t);

protected:
    bool AsCircle(Vec2& centre, float& radius) const override;
    bool BuildShapes(const Affine& toBody, float radiusScale, std::vector<Shape2D>& out,
                     std::string& error) const override;

private:
    float mRadius = 0.5f;
};

}  // namespace lg
