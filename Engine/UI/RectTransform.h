#pragma once
// The rectangle of a UI object, laid out in its parent's rectangle.
//
// Anchors (0..1 of the parent's rectangle) say where the object is attached;
// equal anchors pin a point, different anchors stretch with the parent. The
// size is the anchored area plus `sizeDelta`. The pivot (0..1 of the own
// rectangle) is the origin of the object's local space and the point that
// `anchoredPosition` places, relative to the anchors' reference point.
//
// The object's Transform stays the truth for position, rotation and scale,
// so tweens and code can move UI objects like any other. When the parent's
// rectangle changes size (a window resize, a stretch), the local position
// follows the anchors so the anchored position is kept.

#include <cstdint>

#include "Engine/Core/Affine.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace lg {

class Canvas;
template <typename T>
class TypeBuilder;

class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return mAnchorMin; }
    Vec2 AnchorMax() const { return mAnchorMax; }
    Vec2 Pivot() const { return mPivot; }
    Vec2 SizeDelta() const { return mSizeDelta; }
    void SetAnchorMin(Vec2 a);
    void SetAnchorMax(Vec2 a);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 p);
    void SetSizeDelta(Vec2 d);
    /// Sets sizeDelta so that the size becomes `size` with the current anchors.
    void SetSize(Vec2 size);

    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 p);

    /// The upper-right corner relative to the upper-right anchor. Setting it
    /// moves that corner alone; the lower-left one stays where it is.
    Vec2 OffsetMax();
    void SetOffsetMax(Vec2 offset);

    /// Size in design units.
    Vec2 Size() const;
    /// The rectangle in local space (origin at the pivot, y up).
    Rect LocalRect() const;

    /// Local space to canvas space, through the parents up to the root canvas.
    Affine LocalToCanvas() const;
    /// The four corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    void CanvasCorners(Vec2 out[4]) const;
    /// The axis-aligned bounds in window pixels (origin top-left, y down).
    Rect PixelRect() const;
    Vec2 PixelCenter() const;
    /// A window pixel in local space; false when the transform cannot be inverted.
    bool PixelToLocal(Vec2 pixel, Vec2& local) const;
    bool ContainsPixel(Vec2 pixel) const;

    /// The root canvas above (or on) this object, or null.
    Canvas* RootCanvas() const;
    RectTransform* ParentRect() const;
    bool IsRootCanvas() const;

    /// Brings the local position in line with the anchors after the parent's
    /// rectangle changed; the layout pass and every getter call it.
    void Sync();

    static void DefineType(TypeBuilder<RectTransform>& t);

private:
    friend class UILayout;
    /// Stores a value a rectangle's place follows from, telling the layout
    /// pass when it really changed.
    static void Assign(Vec2& field, Vec2 value);
    /// The parent's rectangle and whether this is a root canvas, kept while
    /// SceneObject::RunnableVersion holds: the layout asks for them up the
    /// tree from every object.
    struct Links {
        uint64_t version = ~uint64_t(0);  // SceneObject::RunnableVersion when found
        bool rootCanvas = false;
        RectTransform* parent = nullptr;
    };
    const Links& Linked() const;
    Vec2 ReferencePoint() const;
    /// Size() with the root-canvas question answered once by the caller.
    Vec2 SizeOf(bool rootCanvas) const;

    Vec2 mAnchorMin{0.5f, 0.5f};
    Vec2 mAnchorMax{0.5f, 0.5f};
    Vec2 mPivot{0.5f, 0.5f};
    Vec2 mSizeDelta{100, 100};
    Vec2 mAnchoredPosition{};  // the starting value; afterwards the Transform holds it

    bool mApplied = false;
    Vec2 mAppliedRef{};
    Vec2 mLastLocal{};
    const SceneObject* mAppliedParent = nullptr;
    mutable Links mLinks;
};

}  // namespace lg
