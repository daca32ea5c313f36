/*
 * Cuts the hole's rectangle out of a cover. HoleRect is worked out afresh for both hit tests and
 * drawing, so the two agree and follow a hole that moves.
 */
#include "Engine/UI/HoleMask.h"

#include "Engine/Template/Register.h"
#include "Engine/UI/RectTransform.h"

namespace lg {

Rect HoleMask::HoleRect() const {
    RectTransform* self = GetRect();
    RectTransform* hole = mHole.Get();
    // A missing or inactive hole leaves the cover closed everywhere.
    if (!self || !hole || !hole->Owner().ActiveInHierarchy()) return {};
    Vec2 corners[4];
    hole->CanvasCorners(corners);
    Affine toLocal = self->LocalToCanvas().Inverse();
    Vec2 lo = toLocal.Apply(corners[0]), hi = lo;
    // The corners go through canvas space into this object's space, and their bounding box is
    // taken, so a hole rotated against the cover opens as an upright rectangle around it.
    for (Vec2 c : corners) {
        Vec2 p = toLocal.Apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Rect own = self->LocalRect();
    lo = {std::max(lo.x, own.x), std::max(lo.y, own.y)};
    hi = {std::min(hi.x, own.x + own.width), std::min(hi.y, own.y + own.height)};
    if (hi.x <= lo.x || hi.y <= lo.y) return {};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool HoleMask::HitLocal(Vec2 local) const {
    if (!Graphic::HitLocal(local)) return false;
    Rect hole = HoleRect();
    // Points on the hole's edge belong to the cover, so no gap lets a touch slip.
    bool inHole = hole.width > 0 && local.x > hole.x && local.x < hole.x + hole.width && local.y > hole.y &&
                  local.y < hole.y + hole.height;
    return !inHole;
}

void HoleMask::Draw(const UIDrawContext& ctx) {
    RectTransform* self = GetRect();
    if (!self) return;
    Rect own = self->LocalRect();
    Rect h = HoleRect();
    Color c = DrawColor();
    auto part = [&](Rect r) {
        // Skips the empty strips that appear where the hole touches the cover's edge, and keeps
        // the divisions by the cover's size below from meeting zero.
        if (r.width <= 0 || r.height <= 0) return;
        if (mSprite.empty()) {
            ctx.FillRect(r, c);
        } else {
            // The sprite stretches over the whole cover; each part shows its share.
            Rect uv{(r.x - own.x) / own.width, 1 - (r.y + r.height - own.y) / own.height, r.width / own.width,
                    r.height / own.height};
            ctx.Image(mSprite, r, c, uv, false);
        }
    };
    if (h.width <= 0) {
        part(own);
        return;
    }
    float top = own.y + own.height, right = own.x + own.width;
    // The four strips do not overlap, so a translucent colour is not blended twice. For a 100 x
    // 100 cover at 0, 0 and a 20 x 10 hole at 40, 30 they are 100 x 60 above, 100 x 30 below, and
    // 40 x 10 on either side.
    part({own.x, h.y + h.height, own.width, top - (h.y + h.height)});  // above the hole
    part({own.x, own.y, own.width, h.y - own.y});                       // below
    part({own.x, h.y, h.x - own.x, h.height});                          // left
    part({h.x + h.width, h.y, right - (h.x + h.width), h.height});      // right
}

void HoleMask::DefineType(TypeBuilder<HoleMask>& t) {
    t.Base<Graphic>();
    t.Field("hole", &HoleMask::mHole);
    t.Field("sprite", &HoleMask::mSprite);
}

LG_REGISTER_COMPONENT(HoleMask) { HoleMask::DefineType(t); }

}  // namespace lg
