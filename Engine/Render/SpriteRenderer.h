#pragma once
// A sprite (PNG or SVG by resource path) on a rectangle of `size` world
// units centred on its object, tinted, optionally mirrored.

#include <string>

#include "Engine/Render/WorldRenderer.h"

namespace lg {

class SpriteRenderer : public WorldRenderer {
public:
    const std::string& Sprite() const { return mSprite; }
    void SetSprite(std::string path) { mSprite = std::move(path); }
    Color GetColor() const { return mColor; }
    void SetColor(Color c) { mColor = c; }
    Vec2 Size() const { return mSize; }
    void SetSize(Vec2 size) { mSize = size; }
    void SetFlip(bool x, bool y) { mFlipX = x, mFlipY = y; }

    void Draw(const RenderView& view, DrawList& out) override;

    std::string mSprite;
    Vec2 mSize{1, 1};
    Color mColor;
    bool mFlipX = false;
    bool mFlipY = false;
};

}  // namespace lg
