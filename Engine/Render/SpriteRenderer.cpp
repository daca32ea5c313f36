/*
 * Draws the sprite as one textured quad, its corners taken through the object's transform and the
 * view to pixels. An empty sprite path or a fully transparent colour adds nothing.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Core/Transform.h"
#include "Engine/Template/Register.h"

namespace lg {

LG_REGISTER_COMPONENT(SpriteRenderer) {
    t.Base<WorldRenderer>();
    t.Field("sprite", &SpriteRenderer::mSprite);
    t.Field("size", &SpriteRenderer::mSize);
    t.Field("color", &SpriteRenderer::mColor);
    t.Field("flipX", &SpriteRenderer::mFlipX);
    t.Field("flipY", &SpriteRenderer::mFlipY);
}

void SpriteRenderer::Draw(const RenderView& view, DrawList& out) {
    if (mSprite.empty() || mColor.a <= 0) return;
    Affine m = view.worldToPixels * GetTransform().LocalToWorld();
    Vec2 h = mSize * 0.5f;
    // Texture v runs down the image, world y up.
    float u0 = mFlipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    // Mirroring swaps texture coordinates and leaves the corners in place: with mFlipY the top
    // corners take v = 1 and the bottom ones v = 0.
    float vTop = mFlipY ? 1.0f : 0.0f, vBottom = 1.0f - vTop;
    std::vector<Vertex> v = {
        {m.Apply({-h.x, h.y}), mColor, {u0, vTop}},
        {m.Apply({h.x, h.y}), mColor, {u1, vTop}},
        {m.Apply({h.x, -h.y}), mColor, {u1, vBottom}},
        {m.Apply({-h.x, -h.y}), mColor, {u0, vBottom}},
    };
    // Both triangles share the diagonal from corner 0 to corner 2.
    out.AddTriangles(std::move(v), {0, 1, 2, 0, 2, 3}, mSprite);
}

}  // namespace lg
