#pragma once
// One drawn line: the points of the stroke in the object's local space, a
// renderer through them, a circle collider per point and an edge collider
// along them, on one rigid body that stays kinematic while drawing and turns
// dynamic once the line is kept. An optional outline renderer under it
// follows the same points, a little wider, so the line has the dark edge
// the rest of the art has.

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Gradient.h"

namespace lg {

class LineRenderer;
class EdgeCollider2D;
class Rigidbody2D;

class Line : public Component {
public:
    void AddPoint(float x, float y);
    /// Renderer width; circle radius of new points and the edge radius are half of it.
    void SetLineWidth(float width);
    void SetLineColor(const Gradient& gradient);
    /// Dynamic when on, kinematic when off.
    void UsePhysics(bool on);
    void SetPointsMinDistance(float distance) { pointsMinDistance = distance; }
    /// The renderer's last position (the origin before any point).
    Vec2 GetLastPoint() const;
    /// The sum of the distances between consecutive points.
    float Length() const;

    Handle<LineRenderer> lineRenderer;
    Handle<EdgeCollider2D> edgeCollider;
    Handle<Rigidbody2D> rigidBody;
    /// Drawn under the line through the same points; none for no outline.
    Handle<LineRenderer> outlineRenderer;
    /// The outline's width as a multiple of the line's.
    float outlineWidthRatio = 1.375f;
    std::vector<Vec2> points;
    int pointsCount = 0;
    float pointsMinDistance = 0.1f;
    float colliderRadius = 0.05f;
};

}  // namespace lg
