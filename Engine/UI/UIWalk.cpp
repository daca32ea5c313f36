/*
 * Walks one canvas depth first, handing each object its own copy of State, so transform, alpha,
 * group flags and clip pass down to children but never across to siblings. On each object the
 * rectangle is synced and layouts run before graphics are drawn or listed, and a mask opens its
 * clip just before the children. Hits carry inverse transforms and their clip chain, so a canvas
 * point can be tested after the walk has ended.
 */
#include "Engine/UI/UIWalk.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasSpace.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/PointerTarget.h"
#include "Engine/UI/RectTransform.h"

namespace lg {

// The point must lie inside every mask of the chain, each tested in its own local space, so
// rotated masks need no special case.
bool UIClip::Contains(Vec2 p) const {
    for (const UIClip* c = this; c; c = c->parent.get())
        if (!c->rect.Contains(c->toLocal.Apply(p))) return false;
    return true;
}

bool UIHit::Contains(Vec2 p) const {
    Graphic* g = graphic.Get();
    // A graphic that is gone since the walk is simply not hit.
    if (!g) return false;
    if (clip && !clip->Contains(p)) return false;
    return g->HitLocal(toLocal.Apply(p));
}

namespace {

struct State {
    Affine toCanvas;
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    std::shared_ptr<const UIClip> clip;
};

class Walker {
public:
    Walker(DrawList* out, std::vector<UIHit>* hits) : mOut(out), mHits(hits), mView(Screen::Current()) {}

    void Visit(SceneObject& o, State s, bool layerRoot) {
        if (UIWalk::LeavesOut(o, layerRoot)) return;

        auto* rt = o.GetComponent<RectTransform>();
        if (rt) rt->Sync();
        // The layer root skips this because its starting state already holds its placement; a
        // nested one would otherwise have its own matrix applied twice.
        if (!layerRoot) s.toCanvas = s.toCanvas * o.GetTransform().LocalMatrix();
        if (auto* g = o.GetComponent<CanvasGroup>(); g && g->Enabled()) {
            // Alphas multiply, so a 0.5 group inside another 0.5 group draws at 0.25. The flags
            // can only be switched off on the way down, never back on.
            s.alpha *= g->Alpha();
            s.interactable = s.interactable && g->Interactable();
            s.blocks = s.blocks && g->BlocksPointer();
        }
        UIWalk::ApplyLayouts(o);

        Mask* mask = o.GetComponent<Mask>();
        if (mask && !mask->IsActiveAndEnabled()) mask = nullptr;
        for (size_t i = 0; i < o.ComponentCount(); ++i) {
            auto* g = ComponentCast<Graphic>(o.ComponentAt(i));
            if (!g || !g->IsActiveAndEnabled()) continue;
            if (mOut && s.alpha > 0 && !(mask && !mask->ShowGraphic())) {
                UIDrawContext ctx{*mOut, mView, s.toCanvas, s.alpha};
                g->Draw(ctx);
            }
            // Neither alpha nor the mask's ShowGraphic matters here, so an undrawn graphic can
            // still catch the pointer. It takes the clip from above, since the object's own mask
            // applies only to its children.
            if (mHits && s.blocks && g->CatchesPointer())
                mHits->push_back({Handle<Graphic>(g), s.toCanvas.Inverse(), s.clip, s.interactable});
        }

        bool pushed = false;
        if (mask && rt) {
            auto clip = std::make_shared<UIClip>(UIClip{s.toCanvas.Inverse(), rt->LocalRect(), s.clip});
            s.clip = clip;
            if (mOut) {
                mOut->PushClip(PixelBounds(s.toCanvas, clip->rect));
                pushed = true;
            }
        }
        for (size_t i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), s, false);
        if (pushed) mOut->PopClip();
    }

    /// The state above a nested layer canvas: its groups' alpha and flags.
    static State Inherited(SceneObject& o) {
        State s;
        if (auto* rt = o.GetComponent<RectTransform>()) s.toCanvas = rt->LocalToCanvas();
        // Starts at the parent, because Visit applies the root's own group itself.
        for (SceneObject* p = o.Parent(); p; p = p->Parent())
            if (auto* g = p->GetComponent<CanvasGroup>(); g && g->Enabled()) {
                s.alpha *= g->Alpha();
                s.interactable = s.interactable && g->Interactable();
                s.blocks = s.blocks && g->BlocksPointer();
            }
        return s;
    }

private:
    // Gives the upright box around the four transformed corners. At scale 1 a 100 by 100 square
    // turned by 45 degrees yields about 141 by 141.
    Rect PixelBounds(const Affine& m, const Rect& r) const {
        Vec2 pts[4] = {{r.x, r.y}, {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
        Vec2 lo = CanvasSpace::ToPixels(m.Apply(pts[0]), mView), hi = lo;
        for (Vec2 p : pts) {
            Vec2 px = CanvasSpace::ToPixels(m.Apply(p), mView);
            lo = {std::min(lo.x, px.x), std::min(lo.y, px.y)};
            hi = {std::max(hi.x, px.x), std::max(hi.y, px.y)};
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    DrawList* mOut;
    std::vector<UIHit>* mHits;
    const Viewport& mView;
};

}  // namespace

bool UIWalk::LeavesOut(const SceneObject& o, bool layerRoot) {
    if (!o.IsAlive() || !o.ActiveInHierarchy()) return true;
    // Without this exemption a canvas that overrides sorting would be left out of its own walk.
    if (layerRoot) return false;
    const auto* c = o.GetComponent<Canvas>();
    return c && c->IsActiveAndEnabled() && c->OverrideSorting();
}

bool UIWalk::ApplyLayouts(SceneObject& o) {
    bool any = false;
    for (size_t i = 0; i < o.ComponentCount(); ++i)
        if (auto* layout = ComponentCast<LayoutController>(o.ComponentAt(i));
            layout && o.ComponentAt(i)->IsActiveAndEnabled()) {
            layout->ApplyLayout();
            any = true;
        }
    return any;
}

void UIWalk::Run(Canvas& canvas, DrawList* out, std::vector<UIHit>* hits) {
    SceneObject& root = canvas.Owner();
    State s = canvas.IsRoot() ? State{} : Walker::Inherited(root);
    Walker(out, hits).Visit(root, s, true);
}

}  // namespace lg
