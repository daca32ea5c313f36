/*
 * Turns a list of positions into a tapered, coloured stroke. Draw takes the positions in world
 * space, measures how far along the line each one lies, derives width and colour from that share,
 * and hands the points in pixels to BuildStroke for the triangles.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/StrokeMesh.h"
#include "Engine/Template/Register.h"

namespace lg {

LG_REGISTER_COMPONENT(LineRenderer) {
    t.Base<WorldRenderer>();
    t.Field("positions", &LineRenderer::mPositions);
    t.Field("useWorldSpace", &LineRenderer::mUseWorldSpace);
    t.Field("startWidth", &LineRenderer::mStartWidth);
    t.Field("endWidth", &LineRenderer::mEndWidth);
    t.Field("widthMultiplier", &LineRenderer::mWidthMultiplier);
    t.Field("colorGradient", &LineRenderer::mColorGradient);
    t.Field("color", &LineRenderer::mColor);
}

// Growing a two-point line to four repeats its end, which adds no length and leaves the taper as
// it was. A negative count empties the line.
void LineRenderer::SetPositionCount(int count) {
    if (count < 0) count = 0;
    Vec2 fill = mPositions.empty() ? Vec2{} : mPositions.back();
    mPositions.resize(size_t(count), fill);
}

Vec2 LineRenderer::GetPosition(int index) const {
    // An index out of range reads as the origin, the same as a point that really lies there.
    if (index < 0 || index >= PositionCount()) return {};
    return mPositions[size_t(index)];
}

void LineRenderer::SetPosition(int index, Vec2 p) {
    if (index >= 0 && index < PositionCount()) mPositions[size_t(index)] = p;
}

std::vector<Vec2> LineRenderer::WorldPositions() const {
    if (mUseWorldSpace) return mPositions;
    Affine m = GetTransform().LocalToWorld();
    std::vector<Vec2> out;
    out.reserve(mPositions.size());
    for (Vec2 p : mPositions) out.push_back(m.Apply(p));
    return out;
}

void LineRenderer::Draw(const RenderView& view, DrawList& out) {
    if (mPositions.size() < 2 || mColor.a <= 0) return;
    std::vector<Vec2> world = WorldPositions();
    // Widths and colours follow the length along the line.
    std::vector<float> along(world.size(), 0.0f);
    for (size_t i = 1; i < world.size(); ++i) along[i] = along[i - 1] + Vec2::Distance(world[i - 1], world[i]);
    float total = along.back();
    std::vector<StrokePoint> points;
    points.reserve(world.size());
    for (size_t i = 0; i < world.size(); ++i) {
        // Points at x = 0, 1 and 4 get t = 0, 0.25 and 1, so a width from 0.4 to 0 is 0.3 at the
        // middle one. When all points coincide, t follows the index instead of dividing by zero;
        // the size check above keeps that divisor at least 1.
        float t = total > 0 ? along[i] / total : float(i) / float(world.size() - 1);
        // Widths are world units even for local positions: the object's transform moves the points
        // but does not scale the width.
        float width = math::Lerp(mStartWidth, mEndWidth, t) * mWidthMultiplier * view.pixelsPerUnit;
        points.push_back({view.worldToPixels.Apply(world[i]), std::max(width, 0.0f), mColorGradient.Evaluate(t) * mColor});
    }
    std::vector<Vertex> v;
    std::vector<int> idx;
    BuildStroke(points, v, idx);
    if (!idx.empty()) out.AddTriangles(std::move(v), std::move(idx));
}

}  // namespace lg
