/*
 * Draws a sprite or a plain rectangle. DrawnRect shrinks the rectangle first for the aspect and
 * then for the fill, and trims uv to match; Draw then chooses between nine slices, a flat colour
 * and one whole image. Aspect, slicing and native size all depend on SpriteMetrics knowing the
 * sprite.
 */
#include "Engine/UI/Image.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SpriteMetrics.h"

namespace lg {

bool Image::SetNativeSize() {
    RectTransform* rt = GetRect();
    auto size = SpriteMetrics::NativeSize(mSprite);
    if (!rt || !size) {
        Log::Warn("Image '{}': the size of sprite '{}' is unknown", Owner().Path(), mSprite);
        return false;
    }
    rt->SetSize(*size);
    return true;
}

Rect Image::DrawnRect(Rect& uv) const {
    uv = {0, 0, 1, 1};
    RectTransform* rt = GetRect();
    if (!rt) return {};
    Rect r = rt->LocalRect();
    if (mPreserveAspect && !mSprite.empty())
        if (auto native = SpriteMetrics::NativeSize(mSprite); native && native->x > 0 && native->y > 0) {
            float aspect = native->x / native->y;
            // The rectangle is wider than the sprite, so the height is kept and the width centred:
            // a square sprite in 200 x 100 is drawn 100 wide, moved right by 50. The other branch
            // does the same for the height.
            if (r.width / std::max(r.height, 1e-6f) > aspect) {
                float w = r.height * aspect;
                r.x += (r.width - w) * 0.5f;
                r.width = w;
            } else {
                float h = r.width / aspect;
                r.y += (r.height - h) * 0.5f;
                r.height = h;
            }
        }
    float f = mFillAmount;
    if (mFillMethod == FillMethod::Horizontal) {
        float w = r.width * f;
        // Filling from the right moves both the rectangle and uv, so the sprite is uncovered, not
        // squeezed: at 0.25 and 100 wide, x moves by 75 and uv.x starts at 0.75.
        if (mFillOrigin == 1) {
            r.x += r.width - w;
            uv.x = 1 - f;
        }
        r.width = w;
        uv.width = f;
    } else if (mFillMethod == FillMethod::Vertical) {
        // uv runs top to bottom, local y bottom to top.
        float h = r.height * f;
        if (mFillOrigin == 1) {
            r.y += r.height - h;
        } else {
            // Filling from the bottom must show the sprite's lower part, which is the far end of
            // uv: 0.25 shows v from 0.75 to 1.
            uv.y = 1 - f;
        }
        r.height = h;
        uv.height = f;
    }
    return r;
}

void Image::Draw(const UIDrawContext& ctx) {
    Rect uv;
    Rect r = DrawnRect(uv);
    // A fill method turns slicing off, as the nine pieces ignore the trimmed uv.
    const bool sliced = (mSliceBorder.x > 0 || mSliceBorder.y > 0) && mFillMethod == FillMethod::None;
    // An unknown sprite size falls through to drawing the sprite whole.
    if (sliced && !mSprite.empty() && DrawSliced(ctx, r)) return;
    if (mSprite.empty()) ctx.FillRect(r, DrawColor());
    else ctx.Image(mSprite, r, DrawColor(), uv, mGrey);
}

bool Image::DrawSliced(const UIDrawContext& ctx, const Rect& r) const {
    auto native = SpriteMetrics::NativeSize(mSprite);
    if (!native || native->x <= 0 || native->y <= 0) return false;
    // Borders in the sprite's units, at most half of the sprite and of the rectangle.
    const float bx = std::min(mSliceBorder.x, native->x * 0.5f), by = std::min(mSliceBorder.y, native->y * 0.5f);
    // The drawn borders shrink on a small rectangle while the uv borders do not: a border of 20 on
    // a rectangle 30 wide is drawn 15 wide at each side, squeezed, with no middle left.
    const float dx = std::min(bx, r.width * 0.5f), dy = std::min(by, r.height * 0.5f);
    const float ux = bx / native->x, vy = by / native->y;
    // Local x runs left to right and y bottom to top; uv runs top to bottom.
    const float xs[4] = {r.x, r.x + dx, r.x + r.width - dx, r.x + r.width};
    const float ys[4] = {r.y, r.y + dy, r.y + r.height - dy, r.y + r.height};
    const float us[4] = {0, ux, 1 - ux, 1};
    // Descending to match ys going up, which is why the piece's uv starts at row + 1.
    const float vs[4] = {1, 1 - vy, vy, 0};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect piece{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            Rect pieceUv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            // Skips empty pieces, so a border on one axis only draws three pieces.
            if (piece.width > 0 && piece.height > 0 && pieceUv.width > 0 && pieceUv.height > 0)
                ctx.Image(mSprite, piece, DrawColor(), pieceUv, mGrey);
        }
    return true;
}

LG_REGISTER_ENUM(FillMethod, {{"None", FillMethod::None},
                              {"Horizontal", FillMethod::Horizontal},
                              {"Vertical", FillMethod::Vertical}});

void Image::DefineType(TypeBuilder<Image>& t) {
    t.Base<Graphic>();
    t.Field("sprite", &Image::mSprite);
    t.Field("fillAmount", &Image::mFillAmount);
    t.Field("fillMethod", &Image::mFillMethod);
    t.Field("fillOrigin", &Image::mFillOrigin);
    t.Field("grey", &Image::mGrey);
    t.Field("preserveAspect", &Image::mPreserveAspect);
    t.Field("sliceBorder", &Image::mSliceBorder);
}

LG_REGISTER_COMPONENT(Image) { Image::DefineType(t); }

}  // namespace lg
