#pragma once
// A convex polygon from an outline in the object's local space (moved by the
// offset). An outline that is not convex is replaced by its convex hull,
// with a warning; one whose hull has more than 8 corners is refused.

#include <vector>

#include "Engine/Physics/Collider2D.h"

namespace lg {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return mPoints; }
    void SetPoints(std::vector<Vec2> points);

    static void Reflect(TypeBuilder<PolygonCollider2D>& t);

protected:
    bool BuildShapes(const Affine& toBody, float radiusScale, std::vector<Shape2D>& out,
                     std::string& error) const override;

private:
    std::vector<Vec2> mPoints{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    mutable bool mWarnedHull = false;
};

}  // namespace lg
