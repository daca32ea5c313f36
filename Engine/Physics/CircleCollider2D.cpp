/*
 * Supplies a circle in two forms: unscaled in local space through AsCircle, and as a shape in the
 * body's frame through BuildShapes.
 */
#include "Engine/Physics/CircleCollider2D.h"

#include "Engine/Template/Register.h"

namespace lg {

void CircleCollider2D::SetRadius(float radius) {
    mRadius = radius;  // checked when the shape is built
    MarkShapeChanged();
}

bool CircleCollider2D::AsCircle(Vec2& centre, float& radius) const {
    centre = Offset();
    radius = mRadius;
    return true;
}

bool CircleCollider2D::BuildShapes(const Affine& toBody, float radiusScale,
                                   std::vector<Shape2D>& out, std::string& error) const {
    Shape2D s;
    // The transform places only the centre; the radius is scaled apart, so the piece stays round
    // under uneven scale. Radius 0.5 with radiusScale 2 gives 1.
    if (!shapes::Circle(toBody.Apply(Offset()), mRadius * radiusScale, s, error)) return false;
    out.push_back(s);
    return true;
}

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("radius", &CircleCollider2D::mRadius);
}

LG_REGISTER_COMPONENT(CircleCollider2D) {
    CircleCollider2D::Reflect(t);
}

}  // namespace lg
