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
    const float radius = mEdgeRadius * radiusScale;
    // A thick edge is a few rounded pieces rather than a segment per point:
    // far fewer fixtures for the simulation to pair (a drawn line has one
    // point every 0.1 m). A thin one keeps its exact segments.
    mBuiltThick = radius > shapes::kSkin;
    const bool ok = mBuiltThick ? shapes::StrokePieces(placed, radius, shapes::kStrokeTolerance, out, error, &skipped)
                              : shapes::Segments(placed, radius, out, error, &skipped);
    if (!ok) return false;
    if (skipped > 0 && !mWarnedSkipped) {
        Log::Warn("{}: {} points on top of their neighbour are skipped", Describe(), skipped);
        mWarnedSkipped = true;
    }
    return true;
}

bool EdgeCollider2D::CoversCircle(Vec2 centre, float radius, size_t& hint) const {
    if (!mBuiltThick || radius > mEdgeRadius || mPoints.empty()) return false;
    const Vec2 local = centre - Offset();
    // Circles are mostly added with their point: try the last match's
    // neighbour, then the end, then every point.
    for (size_t at : {hint, hint + 1, mPoints.size() - 1})
        if (at < mPoints.size() && mPoints[at] == local) return hint = at, true;
    for (size_t at = mPoints.size(); at-- > 0;)
        if (mPoints[at] == local) return hint = at, true;
    return false;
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
