#pragma once
// An open chain of segments through points in the object's local space
// (moved by the offset), each `edgeRadius` thick. Both sides collide.
// Changing the points rebuilds only the segments that changed, so a chain
// that grows at its end costs one new segment per point.

#include <vector>

#include "Engine/Physics/Collider2D.h"

namespace lg {

class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return mPoints; }
    void SetPoints(std::vector<Vec2> points);
    /// Appends one point.
    void AddPoint(Vec2 point);
    float EdgeRadius() const { return mEdgeRadius; }
    void SetEdgeRadius(float radius);

    static void Reflect(TypeBuilder<EdgeCollider2D>& t);

protected:
    bool BuildShapes(const Affine& toBody, float radiusScale, std::vector<Shape2D>& out,
                     std::string& error) const override;

private:
    std::vector<Vec2> mPoints{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float mEdgeRadius = 0.0f;
    mutable bool mWarnedSkipped = false;
};

}  // namespace lg
