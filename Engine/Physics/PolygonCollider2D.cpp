/*
 * Turns a list of points into a single convex shape in the body's space, warning once per outline
 * when the hull replaces it.
 */
#include "Engine/Physics/PolygonCollider2D.h"

#include "Engine/Core/Log.h"
#include "Engine/Template/Register.h"

namespace lg {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    mPoints = std::move(points);
    // A new outline may warn again.
    mWarnedHull = false;
    MarkShapeChanged();
}

bool PolygonCollider2D::BuildShapes(const Affine& toBody, float, std::vector<Shape2D>& out,
                                    std::string& error) const {
    std::vector<Vec2> placed;
    placed.reserve(mPoints.size());
    // The offset is added before the matrix, so it turns and scales with the object.
    for (Vec2 p : mPoints) placed.push_back(toBody.Apply(p + Offset()));
    Shape2D s;
    bool hulled = false;
    // On failure nothing is appended to out.
    if (!shapes::Polygon(placed, s, error, &hulled)) return false;
    if (hulled && !mWarnedHull) {
        Log::Warn("{}: the outline is not convex; its convex hull is used", Describe());
        mWarnedHull = true;
    }
    out.push_back(s);
    return true;
}

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("points", &PolygonCollider2D::mPoints);
}

LG_REGISTER_COMPONENT(PolygonCollider2D) {
    PolygonCollider2D::Reflect(t);
}

}  // namespace lg
