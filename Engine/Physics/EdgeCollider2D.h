#pragma once
// An open chain of segments through points in the object's local space
// (moved by the offset), each `edgeRadius` thick. Both sides collide.
// Changing the points rebuilds only the pieces that changed, so a chain
// that grows at its end costs one new piece per point.
//
// A thick edge (a radius above the simulation's polygon skin, 0.01) is
// handed over as rounded pieces of up to eight points each, each run of
// points within 1.5 cm of its chord (the shape stays within 3 cm of the
// path): a drawn line of 151 points is a few dozen pieces, not 150. A thin
// edge keeps one exact segment per pair of points.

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
    bool CoversCircle(Vec2 centre, float radius, size_t& hint) const override;
    bool BuildShapes(const Affine& toBody, float radiusScale, std::vector<Shape2D>& out,
                     std::string& error) const override;

private:
    std::vector<Vec2> mPoints{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float mEdgeRadius = 0.0f;
    mutable bool mWarnedSkipped = false;
    mutable bool mBuiltThick = false;  // the last build made rounded pieces
};

}  // namespace lg
