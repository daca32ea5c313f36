#pragma once
// A stroke through a list of positions, in world space or in its object's
// space, with a width that runs from the start width to the end width and
// colours from a gradient along its length, with round caps and joins.
// `color` tints the whole line (a fade multiplies its alpha).

#include <vector>

#include "Engine/Render/Gradient.h"
#include "Engine/Render/WorldRenderer.h"

namespace lg {

class LineRenderer : public WorldRenderer {
public:
    int PositionCount() const { return int(mPositions.size()); }
    /// Grows with copies of the last position (or the origin), or cuts.
    void SetPositionCount(int count);
    Vec2 GetPosition(int index) const;
    void SetPosition(int index, Vec2 p);
    const std::vector<Vec2>& Positions() const { return mPositions; }
    void SetPositions(std::vector<Vec2> positions) { mPositions = std::move(positions); }
    void AddPosition(Vec2 p) { mPositions.push_back(p); }

    void SetWidth(float start, float end) { mStartWidth = start, mEndWidth = end; }
    float StartWidth() const { return mStartWidth; }
    float EndWidth() const { return mEndWidth; }
    void SetColorGradient(Gradient g) { mColorGradient = std::move(g); }
    const Gradient& ColorGradient() const { return mColorGradient; }
    void SetColor(Color tint) { mColor = tint; }
    Color GetColor() const { return mColor; }
    bool UseWorldSpace() const { return mUseWorldSpace; }
    void SetUseWorldSpace(bool world) { mUseWorldSpace = world; }
    /// The positions in world space.
    std::vector<Vec2> WorldPositions() const;

    void Draw(const RenderView& view, DrawList& out) override;

    std::vector<Vec2> mPositions;
    bool mUseWorldSpace = true;
    float mStartWidth = 0.1f;
    float mEndWidth = 0.1f;
    float mWidthMultiplier = 1.0f;
    Gradient mColorGradient;
    Color mColor;
};

}  // namespace lg
