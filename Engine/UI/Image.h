#pragma once
// A sprite (or a plain coloured rectangle when no sprite is set), tinted by
// its colour. It can be filled partly (a health bar, a progress bar), drawn
// grey, and keep its sprite's aspect inside its rectangle. With a slice
// border the sprite is drawn in nine pieces: the corners and edges keep
// their size and only the middle stretches, so frames and pills keep their
// rims at any size.

#include <string>

#include "Engine/UI/Graphic.h"

namespace lg {

enum class FillMethod { None, Horizontal, Vertical };

class Image : public Graphic {
public:
    const std::string& Sprite() const { return mSprite; }
    void SetSprite(std::string sprite) { mSprite = std::move(sprite); }
    float FillAmount() const { return mFillAmount; }
    /// Clamped to 0..1; a value that is not a number fills nothing.
    void SetFillAmount(float amount) { mFillAmount = amount == amount ? math::Clamp01(amount) : 0.0f; }
    FillMethod GetFillMethod() const { return mFillMethod; }
    void SetFillMethod(FillMethod m) { mFillMethod = m; }
    /// 0: fills from the left (bottom); 1: from the right (top).
    int FillOrigin() const { return mFillOrigin; }
    void SetFillOrigin(int origin) { mFillOrigin = origin; }
    bool Grey() const { return mGrey; }
    void SetGrey(bool grey) { mGrey = grey; }
    bool PreserveAspect() const { return mPreserveAspect; }
    void SetPreserveAspect(bool on) { mPreserveAspect = on; }
    /// The unstretched border of the sprite in its own units (left and right,
    /// top and bottom); zero draws the sprite whole.
    Vec2 SliceBorder() const { return mSliceBorder; }
    void SetSliceBorder(Vec2 border) { mSliceBorder = border; }
    /// Resizes the rectangle to the sprite's size in pixels; false when unknown.
    bool SetNativeSize();

    /// The drawn rectangle in local space after aspect and fill, and its uv.
    Rect DrawnRect(Rect& uv) const;
    void Draw(const UIDrawContext& ctx) override;

    static void DefineType(TypeBuilder<Image>& t);

private:
    /// Draws the nine pieces; false when the sprite's size is unknown.
    bool DrawSliced(const UIDrawContext& ctx, const Rect& r) const;

    std::string mSprite;
    float mFillAmount = 1.0f;
    FillMethod mFillMethod = FillMethod::None;
    int mFillOrigin = 0;
    bool mGrey = false;
    bool mPreserveAspect = false;
    Vec2 mSliceBorder{};
};

}  // namespace lg
