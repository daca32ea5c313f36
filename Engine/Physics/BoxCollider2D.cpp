/*
 * Builds a box as one convex polygon: the four corners around the offset are worked out in local
 * space, mapped into the body's frame and passed to shapes::Polygon, which may still refuse them.
 */
#include "Engine/Physics/BoxCollider2D.h"

#include <fmt/format.h>

#include "Engine/Template/Register.h"

namespace lg {

void BoxCollider2D::SetSize(Vec2 size) {
    mSize = size;  // checked when the shape is built
    MarkShapeChanged();
}

bool BoxCollider2D::BuildShapes(const Affine& toBody, float, std::vector<Shape2D>& out,
                                std::string& error) const {
    // Written as a negated "above 0" so that NaN, which fails any comparison, is refused too.
    if (!(mSize.x > 0 && mSize.y > 0) || !shapes::InRange(mSize)) {
        error = fmt::format("size ({}, {}) must be above 0 on both axes", mSize.x, mSize.y);
        return false;
    }
    Vec2 h = mSize * 0.5f, o = Offset();
    // Each corner is mapped by itself, so rotation and uneven scale carry over. Size (2, 1) at
    // offset (3, 0) gives local corners from (2, -0.5) to (4, 0.5).
    const Vec2 corners[4] = {toBody.Apply(o + Vec2{-h.x, -h.y}), toBody.Apply(o + Vec2{h.x, -h.y}),
                             toBody.Apply(o + Vec2{h.x, h.y}), toBody.Apply(o + Vec2{-h.x, h.y})};
    Shape2D s;
    if (!shapes::Polygon(corners, s, error)) return false;
    out.push_back(s);
    return true;
}

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
    t.Base<Collider2D>();
    t.Field("size", &BoxCollider2D::mSize);
}

LG_REGISTER_COMPONENT(BoxCollider2D) {
    BoxCollider2D::Reflect(t);
}

}  // namespace lg
