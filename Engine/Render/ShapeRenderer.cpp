/*
 * Turns a shape into coloured triangles. Outline builds the border in local space with the offset
 * added, and Draw moves it to pixels and indexes it, by a fan for the convex kinds and by ear
 * clipping for polygons. Round parts get their segment count from the size on screen, so the
 * outline is rebuilt on each draw.
 */
#include "Engine/Render/ShapeRenderer.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Triangulate.h"
#include "Engine/Template/Register.h"

namespace lg {

LG_REGISTER_ENUM(ShapeKind, {{"Box", ShapeKind::Box},
                             {"Circle", ShapeKind::Circle},
                             {"Polygon", ShapeKind::Polygon},
                             {"Capsule", ShapeKind::Capsule}});

LG_REGISTER_COMPONENT(ShapeRenderer) {
    t.Base<WorldRenderer>();
    t.Field("shape", &ShapeRenderer::mShape);
    t.Field("size", &ShapeRenderer::mSize);
    t.Field("radius", &ShapeRenderer::mRadius);
    t.Field("points", &ShapeRenderer::mPoints);
    t.Field("offset", &ShapeRenderer::mOffset);
    t.Field("color", &ShapeRenderer::mColor);
}

namespace {

// Appends both ends of the arc, so `segments` steps give segments + 1 points; a caller closing a
// full turn has to drop the last one.
void Arc(std::vector<Vec2>& out, Vec2 centre, float r, float fromDeg, float sweepDeg, float ppu) {
    int segments = RoundSegments(r * ppu, sweepDeg);
    for (int k = 0; k <= segments; ++k) {
        float a = (fromDeg + sweepDeg * float(k) / float(segments)) * kDegToRad;
        out.push_back(centre + Vec2{std::cos(a), std::sin(a)} * r);
    }
}

}  // namespace

std::vector<Vec2> ShapeRenderer::Outline(float ppu) const {
    std::vector<Vec2> o;
    Vec2 h = mSize * 0.5f;
    switch (mShape) {
        case ShapeKind::Box:
            o = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
            break;
        case ShapeKind::Circle: {
            Arc(o, {}, std::fabs(mRadius), 0, 360, ppu);
            o.pop_back();  // the last point repeats the first
            break;
        }
        case ShapeKind::Capsule: {
            Vec2 s{std::fabs(h.x), std::fabs(h.y)};
            // Size {1, 3} gives s = {0.5, 1.5}, so r = 0.5 and c = 1: half circles around (0, -1)
            // and (0, 1). The straight sides need no points of their own, as they join the end of
            // one arc to the start of the other.
            if (s.y >= s.x) {  // upright: round top and bottom
                float r = s.x, c = s.y - r;
                Arc(o, {0, -c}, r, 180, 180, ppu);
                Arc(o, {0, c}, r, 0, 180, ppu);
            } else {
                float r = s.y, c = s.x - r;
                Arc(o, {c, 0}, r, -90, 180, ppu);
                Arc(o, {-c, 0}, r, 90, 180, ppu);
            }
            break;
        }
        case ShapeKind::Polygon: o = mPoints; break;
    }
    for (Vec2& p : o) p += mOffset;
    return o;
}

void ShapeRenderer::Draw(const RenderView& view, DrawList& out) {
    if (mColor.a <= 0) return;
    Affine m = view.worldToPixels * GetTransform().LocalToWorld();
    Vec2 scale = GetTransform().LossyScale();
    // The larger axis scale decides, so a circle stretched along one axis still gets enough
    // segments there.
    std::vector<Vec2> outline = Outline(view.pixelsPerUnit * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    if (outline.size() < 3) return;
    // The indices come from the local outline but fit the pixel vertices, since those are pushed
    // below in the same order.
    std::vector<int> idx = mShape == ShapeKind::Polygon ? Triangulate(outline) : std::vector<int>{};
    if (mShape != ShapeKind::Polygon)  // convex: a fan
        for (int i = 1; i + 1 < int(outline.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    if (idx.empty()) return;
    std::vector<Vertex> v;
    v.reserve(outline.size());
    for (Vec2 p : outline) v.push_back({m.Apply(p), mColor, {}});
    out.AddTriangles(std::move(v), std::move(idx));
}

}  // namespace lg
