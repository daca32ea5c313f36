#include "Engine/Physics/EdgeCollider2D.h"

#include "Engine/Core/Log.h"
#include "Engine/Template/Register.h"

namespace lg {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    mPoints = std::move(points);
    MarkShapeChanged();
}

void EdgeCollider2D::AddPoint(Vec2 point) {
    mPoints.push_back(point);
    MarkShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    mEdgeRadius = radius;  // checked when the shape is built
    MarkShapeChanged();
}

bool EdgeCollider2D::BuildShapes(const Affine& toBody, float radiusScale, std::vector<Shape2D>& out,
                                 std::string& error) const {
    // Fewer than two points is an edge still being drawn: no shape yet.
    if (mPoints.size() < 2) return true;
    std::vector<Vec2> placed;
    placed.reserve(mPoints.size());
    for (Vec2 p : mPoints) placed.push_back(toBody.Apply(p + Offset()));
    int skipped = 0;
    if (!shapes::Segments(placed, mEdgeRadius * radiusScale, out, error, &skipped)) return false;
    if (skipped > 0 && !mWarnedSkipped) {
        Log::Warn("{}: {} points on top of their neighbour are skipped", Describe(), skipped);
        mWarnedSkipped = true;
    }
    return true;
}

void EdgeCollider2D::Reflect(TypeBuilder<EdgeCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("points", &EdgeCollider2D::mPoints);
    t.Field("edgeRadius", &EdgeCollider2D::mEdgeRadius);
}

LG_REGISTER_COMPONENT(EdgeCollider2D) {
    EdgeCollider2D::Reflect(t);
}

}  // namespace lg
