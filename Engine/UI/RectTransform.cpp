/*
 * Derives a UI object's size and place from its anchors, pivot and size delta, and writes the
 * place into the Transform. Sizes are not stored: each request climbs the parent rectangles until
 * a root canvas, which takes its size from CanvasSpace, or an object without a parent rectangle.
 * Sync remembers the reference point it last applied and moves the local position by the
 * difference when that point shifts. Anchor and pivot setters therefore read the anchored position
 * first, change the field, then write the position back.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasSpace.h"
#include "Engine/UI/UILayout.h"

namespace lg {

void RectTransform::Assign(Vec2& field, Vec2 value) {
    // Controls write the same anchors on every layout, so only a real change is reported as an
    // edit.
    const bool changed = !(field == value);
    field = value;
    if (changed) UILayout::NoteEdit();
}

void RectTransform::SetAnchorMin(Vec2 a) {
    Sync();
    Vec2 anchored = AnchoredPosition();
    Assign(mAnchorMin, a);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMax(Vec2 a) {
    Sync();
    Vec2 anchored = AnchoredPosition();
    Assign(mAnchorMax, a);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Must be read before the anchors change, while it still refers to the old reference point. In
    // a centred parent 200 wide, moving both anchors from 0.5 to 1 shifts that point from 0 to
    // 100, so an anchored x of 10 goes from local 10 to 110.
    Vec2 anchored = AnchoredPosition();
    Assign(mAnchorMin, min);
    Assign(mAnchorMax, max);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetPivot(Vec2 p) {
    Vec2 anchored = AnchoredPosition();
    Assign(mPivot, p);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSize(Vec2 size) {
    RectTransform* parent = ParentRect();
    Vec2 parentSize = parent ? parent->Size() : Vec2{};
    // Inverse of SizeOf: in a parent 200 wide with anchors 0 to 1, a size of 150 needs a delta of
    // -50. Later parent changes still stretch the result.
    Assign(mSizeDelta, size - Mul(parentSize, mAnchorMax - mAnchorMin));
}

void RectTransform::SetSizeDelta(Vec2 d) { Assign(mSizeDelta, d); }

const RectTransform::Links& RectTransform::Linked() const {
    // Both answers follow from the tree and its components alone.
    const uint64_t version = SceneObject::RunnableVersion();
    // The cached parent is a raw pointer, valid only while the version stands. The initial
    // all-ones version makes the first call do the lookup.
    if (mLinks.version != version) {
        SceneObject* parent = Owner().Parent();
        mLinks.parent = parent ? parent->GetComponent<RectTransform>() : nullptr;
        Canvas* c = GetComponent<Canvas>();
        mLinks.rootCanvas = c && c->IsRoot();
        mLinks.version = version;
    }
    return mLinks;
}

bool RectTransform::IsRootCanvas() const { return Linked().rootCanvas; }

RectTransform* RectTransform::ParentRect() const { return Linked().parent; }

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    // Goes on to the top instead of stopping at the first canvas, so the outermost one wins when
    // canvases are nested.
    for (SceneObject* o = &Owner(); o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

Vec2 RectTransform::Size() const { return SizeOf(IsRootCanvas()); }

Vec2 RectTransform::SizeOf(bool rootCanvas) const {
    if (rootCanvas) return CanvasSpace::Size();
    RectTransform* parent = ParentRect();
    Vec2 parentSize = parent ? parent->Size() : Vec2{};
    // With anchors 0.25 to 0.75 in a parent 400 wide and a delta of 20, the width is 200 + 20 =
    // 220. Without a parent rectangle the delta alone is the size.
    return Mul(parentSize, mAnchorMax - mAnchorMin) + mSizeDelta;
}

Rect RectTransform::LocalRect() const {
    const bool rootCanvas = IsRootCanvas();
    Vec2 size = SizeOf(rootCanvas);
    // A root canvas is centred on its origin whatever its own pivot says.
    Vec2 pivot = rootCanvas ? Vec2{0.5f, 0.5f} : mPivot;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The point in the parent's local space where the pivot lies at anchored position zero. In a
// centred parent 200 wide, anchors 0 to 0.5 cover -100 to 0, and a pivot of 0.5 gives -50.
Vec2 RectTransform::ReferencePoint() const {
    RectTransform* parent = ParentRect();
    if (!parent) return {};
    Rect p = parent->LocalRect();
    Vec2 size{p.width, p.height};
    Vec2 areaMin = p.Min() + Mul(size, mAnchorMin);
    Vec2 areaSize = Mul(size, mAnchorMax - mAnchorMin);
    return areaMin + Mul(areaSize, mPivot);
}

void RectTransform::Sync() {
    if (IsRootCanvas()) return;
    Transform& t = GetTransform();
    const SceneObject* parent = Owner().Parent();
    Vec2 ref = ReferencePoint();
    Vec2 local = t.LocalPosition();
    if (!mApplied) {
        // The first pass places the object from the starting value and overwrites the local
        // position the Transform had.
        local = ref + mAnchoredPosition;
    } else if (!(ref == mAppliedRef)) {
        // A reparent that kept the world placement moved the local position
        // on purpose; anything else keeps the anchored position.
        bool keptWorld = parent != mAppliedParent && !(local == mLastLocal);
        // If the reference moves from 0 to 50, a local 10 becomes 60 and the anchored position
        // stays 10. When the world placement was kept, the local position stays and the anchored
        // position changes instead.
        if (!keptWorld) local += ref - mAppliedRef;
    }
    t.SetLocalPosition(local);
    mApplied = true;
    mAppliedRef = ref;
    mAppliedParent = parent;
    // Recorded even when nothing shifted, because the next reparent check compares against the
    // latest placement and parent.
    mLastLocal = local;
}

Vec2 RectTransform::AnchoredPosition() {
    Sync();
    return GetTransform().LocalPosition() - mAppliedRef;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    if (!mApplied) {
        mAnchoredPosition = p;
        Sync();
        return;
    }
    Sync();
    GetTransform().SetLocalPosition(mAppliedRef + p);
    // Read back from the Transform because Sync tests this value for exact equality.
    mLastLocal = GetTransform().LocalPosition();
}

Vec2 RectTransform::OffsetMax() {
    const Vec2 p = AnchoredPosition();
    return {p.x + mSizeDelta.x * (1 - mPivot.x), p.y + mSizeDelta.y * (1 - mPivot.y)};
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    const Vec2 current = OffsetMax();
    const Vec2 change{offset.x - current.x, offset.y - current.y};
    const Vec2 p = AnchoredPosition();
    SetSizeDelta({mSizeDelta.x + change.x, mSizeDelta.y + change.y});
    // The pivot takes its share of the growth so that the opposite corner holds still. With pivot
    // 0.5, size 100 at 0, moving the offset from 50 to 70 gives size 120 at 10, and the left edge
    // stays at -50.
    SetAnchoredPosition({p.x + change.x * mPivot.x, p.y + change.y * mPivot.y});
}

Affine RectTransform::LocalToCanvas() const {
    Affine m;
    for (const SceneObject* o = &Owner(); o; o = o->Parent()) {
        // Stops before the root canvas's own matrix is applied, so the result is in that canvas's
        // local space.
        if (const Canvas* c = o->GetComponent<Canvas>(); c && c->IsRoot()) break;
        // Each object on the way is brought up to date before its matrix is read, so the answer
        // holds even if its parent changed since the last layout.
        if (auto* rt = o->GetComponent<RectTransform>()) const_cast<RectTransform*>(rt)->Sync();
        m = o->GetTransform().LocalMatrix() * m;
    }
    return m;
}

void RectTransform::CanvasCorners(Vec2 out[4]) const {
    Affine m = LocalToCanvas();
    Rect r = LocalRect();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

Rect RectTransform::PixelRect() const {
    Vec2 corners[4];
    CanvasCorners(corners);
    // Bounds start from a real corner, not from zero, which would stretch them to the window's
    // origin. All four corners are needed because a rotated object can have any of them outermost.
    Vec2 lo = CanvasSpace::ToPixels(corners[0]), hi = lo;
    for (Vec2 c : corners) {
        Vec2 p = CanvasSpace::ToPixels(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vec2 RectTransform::PixelCenter() const {
    return CanvasSpace::ToPixels(LocalToCanvas().Apply(LocalRect().Center()));
}

bool RectTransform::PixelToLocal(Vec2 pixel, Vec2& local) const {
    Affine m = LocalToCanvas();
    // A scale of zero on one axis makes the determinant zero. `local` is then left untouched, so
    // callers must check the result before using it.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    local = m.Inverse().Apply(CanvasSpace::FromPixels(pixel));
    return true;
}

bool RectTransform::ContainsPixel(Vec2 pixel) const {
    Vec2 local;
    return PixelToLocal(pixel, local) && LocalRect().Contains(local);
}

void RectTransform::DefineType(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::mAnchorMin);
    t.Field("anchorMax", &RectTransform::mAnchorMax);
    t.Field("pivot", &RectTransform::mPivot);
    t.Field("sizeDelta", &RectTransform::mSizeDelta);
    t.Field("anchoredPosition", &RectTransform::mAnchoredPosition);
}

LG_REGISTER_COMPONENT(RectTransform) { RectTransform::DefineType(t); }

}  // namespace lg
