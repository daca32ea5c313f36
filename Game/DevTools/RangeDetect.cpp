/*
 * Answers whether a target lies in a circle, a rectangle or a sector, and builds polygons that
 * show such areas. The tests are static and use just the positions and axes of the transforms
 * passed in, so they need no mesh. The draw methods compute world points and hand them to
 * CreateMesh, which keeps one child shape per component and replaces its points.
 */
#include "Game/DevTools/RangeDetect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/ShapeRenderer.h"
#include "Engine/Template/Register.h"

namespace lg {
namespace {

Vec2 Ahead(const Transform& t) { return t.Up(); }
Vec3 Lift(Vec2 v) { return Vec3(v); }
Vec3 Turned(Vec2 v, float degrees) { return Lift(Vec2::Rotate(v, degrees)); }

}  // namespace

SceneObject* RangeDebugMesh::CreateMesh(const std::vector<Vec3>& points) {
    if (!go) {
        SceneObject* object = SceneObject::Create(kMeshName, &Owner());
        auto* shape = object->AddComponent<ShapeRenderer>();
        shape->mShape = ShapeKind::Polygon;
        shape->SetColor(MeshColor());
        go = object;
        mr = shape;
    }
    if (ShapeRenderer* shape = mr.Get()) {
        // A fan over the points fills the same area as the polygon through them.
        shape->mPoints.clear();
        // The points arrive in world coordinates and are stored in the child's local space, so the
        // conversion needs the child's transform as it is at this call.
        for (const Vec3& p : points) shape->mPoints.push_back(go->GetTransform().InverseTransformPoint(p.XY()));
    }
    return go.Get();
}

// Clearing both handles lets a later CreateMesh build a new child.
void RangeDebugMesh::OnDestoy() {
    if (SceneObject* object = go.Get()) Destroy(object);
    go = nullptr;
    mr = nullptr;
}

bool CircleDetect::CircleAttack(const Transform& attacked, const Transform& skillPostion, float radius) {
    return Vec2::Distance(attacked.Position(), skillPostion.Position()) <= radius;
}

void CircleDetect::ToDrawCircleSolid(const Transform& t, Vec3 center, float radius) {
    std::vector<Vec3> points;
    // 100 steps of 3.6 degrees make the full turn; the last point is at 356.4, so the first is not
    // repeated.
    for (int i = 0; i < 100; ++i) points.push_back(center + Turned(Ahead(t), 3.6f * float(i)) * radius);
    CreateMesh(points);
}

bool RectangDetect::RectAttackJubge(const Transform& attacker, const Transform& attacked, float forwardDistance,
                                    float rightDistance) {
    const Vec2 d = attacked.Position() - attacker.Position();
    const float forward = Vec2::Dot(d, Ahead(attacker));
    // The far limit belongs to the range, the side limit does not, and a target level with the
    // attacker is outside.
    return forward > 0 && forward <= forwardDistance && std::fabs(Vec2::Dot(d, attacker.Right())) < rightDistance;
}

void RectangDetect::ToDrawRectangleSolid(const Transform& t, Vec3 bottomMiddle, float length, float width) {
    // The width goes to both sides of bottomMiddle, so 0.5 draws a rectangle 1 wide, like
    // rightDistance in the test.
    const Vec3 right = Lift(t.Right()) * width;
    const Vec3 forward = Lift(Ahead(t)) * length;
    CreateMesh({bottomMiddle - right, bottomMiddle - right + forward, bottomMiddle + right + forward,
                bottomMiddle + right});
}

bool SectorDetect::UmbrellaAttact(const Transform& attacker, const Transform& attacked, float angle, float radius) {
    const Vec2 d = attacked.Position() - attacker.Position();
    const float length = d.Length();
    if (length >= radius) return false;
    if (length <= 0.0f) return true;  // on the attacker itself: no direction to be outside of
    // Rounding can push the quotient just past 1, where acos gives NaN and the comparison would
    // fail for a target straight ahead.
    const float cosine = std::clamp(Vec2::Dot(d, Ahead(attacker)) / length, -1.0f, 1.0f);
    return std::acos(cosine) / kDegToRad < angle * 0.5f;
}

void SectorDetect::ToDrawSectorSolid(const Transform& t, Vec3 center, float angle, float radius) {
    std::vector<Vec3> points{center};
    for (int i = -1; i < 99; ++i)
        points.push_back(center + Turned(Ahead(t), angle / 100.0f * float(i) - angle * 0.5f) * radius);
    CreateMesh(points);
}

LG_REGISTER_COMPONENT(CircleDetect) {}
LG_REGISTER_COMPONENT(RectangDetect) {}
LG_REGISTER_COMPONENT(SectorDetect) {}

}  // namespace lg
