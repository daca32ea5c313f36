#pragma once
// Range tests for designers, with a debug mesh that shows the range. The
// scene is 2D: the tests work in its plane, an object faces along its local
// up axis and its right is its local x axis. The debug mesh is a filled
// polygon (a fan over the points) on a child object, made once per component.
//
//   CircleDetect::CircleAttack(target, centre, 2)        within 2 of the centre
//   RectangDetect::RectAttackJubge(me, target, 3, 0.5)   ahead within 3, within 0.5 aside
//   SectorDetect::UmbrellaAttact(me, target, 60, 2)      within 30 degrees of ahead, within 2

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vec3.h"

namespace lg {

class SceneObject;
class ShapeRenderer;
class Transform;

/// The debug mesh the three range tests share.
class RangeDebugMesh : public Component {
public:
    static constexpr const char* kMeshName = "RangeDebugMesh";

    /// The mesh object with a fan over `points` (world coordinates), made on the first call.
    SceneObject* CreateMesh(const std::vector<Vec3>& points);
    /// Destroys the mesh object; called by hand, it is not a lifecycle hook.
    void OnDestoy();

    Handle<SceneObject> go;
    Handle<ShapeRenderer> mr;

protected:
    virtual Color MeshColor() const = 0;
};

class CircleDetect : public RangeDebugMesh {
public:
    static bool CircleAttack(const Transform& attacked, const Transform& skillPostion, float radius);
    /// 100 points on the circle, starting ahead of `t` and turning 3.6 degrees each.
    void ToDrawCircleSolid(const Transform& t, Vec3 center, float radius);

protected:
    Color MeshColor() const override { return {1, 0, 0, 0.5f}; }
};

class RectangDetect : public RangeDebugMesh {
public:
    static bool RectAttackJubge(const Transform& attacker, const Transform& attacked, float forwardDistance,
                                float rightDistance);
    void ToDrawRectangleSolid(const Transform& t, Vec3 bottomMiddle, float length, float width);

protected:
    Color MeshColor() const override { return {1, 0, 0, 1}; }
};

class SectorDetect : public RangeDebugMesh {
public:
    static bool UmbrellaAttact(const Transform& attacker, const Transform& attacked, float angle, float radius);
    /// The centre, then 100 points on the arc of `angle` degrees about ahead.
    void ToDrawSectorSolid(const Transform& t, Vec3 center, float angle, float radius);

protected:
    Color MeshColor() const override { return {1, 0, 0, 1}; }
};

}  // namespace lg
