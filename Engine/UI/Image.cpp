#include "Engine/UI/Image.h"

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
    if (mSprite.empty()) ctx.FillRect(r, DrawColor());
    else ctx.Image(mSprite, r, DrawColor(), uv, mGrey);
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
}

LG_REGISTER_COMPONENT(Image) { Image::DefineType(t); }

}  // namespace lg
