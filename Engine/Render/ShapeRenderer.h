#pragma once
// A filled shape in one colour, in its object's space: a box of `size`, a
// circle of `radius`, a polygon through `points` (convex or not, without
// self-crossings), or a capsule of `size` (round ends on its longer axis).

#include <vector>

#include "Engine/Render/WorldRenderer.h"

namespace lg {

enum class ShapeKind { Box, Circle, Polygon, Capsule };

class ShapeRenderer : public WorldRenderer {
public:
    Color GetColor() const { return mColor; }
    void SetColor(Color c) { mColor = c; }

    void Draw(const RenderView& view, DrawList& out) override;

    ShapeKind mShape = ShapeKind::Box;
    Vec2 mSize{1, 1};
    float mRadius = 0.5f;
    std::vector<Vec2> mPoints;
    Vec2 mOffset;
    Color mColor;

private:
    /// The outline in local space; `pixelsPerUnit` picks the segments of round parts.
    std::vector<Vec2> Outline(float pixelsPerUnit) const;
};

}  // namespace lg
