#pragma once
// The bar beside a scroll view: a track (this object's rectangle) and a
// handle inside it whose length is the part of the content in view and
// whose place is how far the view is scrolled. Dragging the bar moves the
// handle and tells the scroll view (`onValueChanged`, 0 at the top or left
// to 1 at the bottom or right).
//
// With `autoHide` the handle is hidden while the content fits the view.

#include "Engine/Core/Handle.h"
#include "Engine/UI/PointerTarget.h"
#include "Engine/UI/UIEvent.h"

namespace lg {

class RectTransform;

enum class ScrollBarDirection { TopToBottom, LeftToRight };

class ScrollBar : public Component, public PointerTarget, public LayoutController {
public:
    /// The smallest handle, as a part of the track, so it can still be grabbed.
    static constexpr float kMinHandle = 0.1f;

    RectTransform* Handle() const;
    void SetHandle(RectTransform* handle);
    ScrollBarDirection Direction() const { return mDirection; }
    void SetDirection(ScrollBarDirection d) { mDirection = d; }

    /// 0..1: how far the view is scrolled.
    float Value() const { return mValue; }
    /// 0..1: the part of the content in view (1: it all fits).
    float HandleSize() const { return mSize; }
    /// Places the handle without telling anyone (the scroll view's own updates).
    void SetGeometry(float value, float size);
    UIEvent<float>& ValueChangedEvent() { return mOnValueChanged; }

    bool HandlesClick() const override { return false; }
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void ApplyLayout() override;

    static void DefineType(TypeBuilder<ScrollBar>& t);

private:
    float TrackLength() const;

    lg::Handle<RectTransform> mHandle;
    ScrollBarDirection mDirection = ScrollBarDirection::TopToBottom;
    bool mAutoHide = true;
    UIEvent<float> mOnValueChanged;

    float mValue = 0;
    float mSize = 1;
    float mDragStartValue = 0;
};

}  // namespace lg
