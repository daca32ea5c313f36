/*
 * Builds a line point by point and keeps its stored points, renderers and colliders in step.
 * AddPoint extends them all; the other setters reach the components through handles and skip empty
 * ones. The width should be set before the first point, because a circle takes its radius when it
 * is added and keeps it.
 */
#include "Game/Drawing/Line.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Template/Register.h"

namespace lg {

void Line::AddPoint(float x, float y) {
    const Vec2 p{x, y};
    points.push_back(p);
    ++pointsCount;
    auto* circle = Owner().AddComponent<CircleCollider2D>();
    circle->SetRadius(colliderRadius);
    circle->SetOffset(p);
    for (LineRenderer* r : {lineRenderer.Get(), outlineRenderer.Get()}) {
        if (!r) continue;
        // The count grows first so that the last index exists when it is written. pointsCount must
        // stay equal to points.size() for this.
        r->SetPositionCount(pointsCount);
        r->SetPosition(pointsCount - 1, p);
    }
    // The edge grows by one segment: the collider rebuilds only what changed.
    if (pointsCount >= 2)
        if (EdgeCollider2D* edge = edgeCollider.Get()) edge->SetPoints(points);
}

void Line::SetLineWidth(float width) {
    if (LineRenderer* r = lineRenderer.Get()) r->SetWidth(width, width);
    if (LineRenderer* r = outlineRenderer.Get()) r->SetWidth(width * outlineWidthRatio, width * outlineWidthRatio);
    // A width of 0.1 gives later circles a radius of 0.05; circles already added are not resized,
    // while the edge is.
    colliderRadius = width * 0.5f;
    if (EdgeCollider2D* edge = edgeCollider.Get()) edge->SetEdgeRadius(width * 0.5f);
}

void Line::SetLineColor(const Gradient& gradient) {
    if (LineRenderer* r = lineRenderer.Get()) r->SetColorGradient(gradient);
}

void Line::UsePhysics(bool on) {
    if (Rigidbody2D* body = rigidBody.Get()) body->SetBodyType(on ? BodyType2D::Dynamic : BodyType2D::Kinematic);
}

Vec2 Line::GetLastPoint() const {
    const LineRenderer* r = lineRenderer.Get();
    // This reads the renderer, not the stored points, so a line without a renderer reports the
    // origin.
    if (!r || r->PositionCount() == 0) return {};
    return r->GetPosition(r->PositionCount() - 1);
}

float Line::Length() const {
    float length = 0;
    // No point or a single one gives 0; (0, 0), (3, 4), (3, 5) gives 5 + 1 = 6.
    for (size_t i = 1; i < points.size(); ++i) length += Vec2::Distance(points[i - 1], points[i]);
    return length;
}

LG_REGISTER_COMPONENT(Line) {
    t.Field("lineRenderer", &Line::lineRenderer);
    t.Field("edgeCollider", &Line::edgeCollider);
    t.Field("rigidBody", &Line::rigidBody);
    t.Field("outlineRenderer", &Line::outlineRenderer);
    t.Field("outlineWidthRatio", &Line::outlineWidthRatio);
    t.Field("pointsMinDistance", &Line::pointsMinDistance);
    t.Field("colliderRadius", &Line::colliderRadius);
}

}  // namespace lg
