/*
 * Converts between a scroll value with a visible fraction and the place of a handle in its track.
 * SetGeometry stores both numbers silently, ApplyLayout turns them into handle anchors, and OnDrag
 * turns pointer movement back into a value and raises the event. Dragging and layout both apply
 * the minimum handle size, so the handle keeps pace with the finger.
 */
#include "Engine/UI/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/RectTransform.h"

namespace lg {
namespace {
// The finite check comes first because std::clamp would let NaN through.
float Finite01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
}  // namespace

RectTransform* ScrollBar::Handle() const { return mHandle.Get(); }
void ScrollBar::SetHandle(RectTransform* handle) { mHandle = handle; }

void ScrollBar::SetGeometry(float value, float size) {
    mValue = Finite01(value);
    // A size that is not finite, such as 0/0 from empty content, counts as everything fitting.
    mSize = std::isfinite(size) ? std::clamp(size, 0.0f, 1.0f) : 1.0f;
}

float ScrollBar::TrackLength() const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return 0;
    return mDirection == ScrollBarDirection::TopToBottom ? rt->Size().y : rt->Size().x;
}

// Movement is measured from the value at the start of the drag, so clamping at an end adds up no
// error.
void ScrollBar::OnBeginDrag(const PointerEvent&) { mDragStartValue = mValue; }

void ScrollBar::OnDrag(const PointerEvent& e) {
    // The handle follows the finger: a drag of the free track's length is the whole range.
    const float free = TrackLength() * (1.0f - std::max(mSize, kMinHandle));
    if (free <= 0 || mSize >= 1.0f) return;
    float units = 1.0f / Screen::Current().scale;
    if (auto* rt = GetComponent<RectTransform>()) {
        const float s = mDirection == ScrollBarDirection::TopToBottom ? rt->GetTransform().LossyScale().y
                                                                     : rt->GetTransform().LossyScale().x;
        // Skipped for a scale near zero, which would blow the movement up.
        if (std::fabs(s) > 1e-6f) units /= s;
    }
    const float moved = mDirection == ScrollBarDirection::TopToBottom ? e.position.y - e.pressPosition.y
                                                                     : e.position.x - e.pressPosition.x;
    // On a track of 200 with size 0.25 the free length is 150. At screen scale 2, a drag of 60
    // pixels is 30 units, which adds 0.2.
    const float value = Finite01(mDragStartValue + moved * units / free);
    // Pulling on past an end raises no further events.
    if (value == mValue) return;
    mValue = value;
    mOnValueChanged.Invoke(mValue);
}

void ScrollBar::ApplyLayout() {
    RectTransform* handle = mHandle.Get();
    if (!handle) return;
    const bool fits = mSize >= 1.0f;
    // Touches the active state only when it has to change.
    if (mAutoHide && handle->Owner().ActiveSelf() == fits) handle->Owner().SetActive(!fits);
    const float size = std::max(mSize, kMinHandle);
    const float start = mValue * (1.0f - size);  // from the top or the left
    // Local y points up, so the distance from the top is subtracted from 1: value 0 with size 0.25
    // gives anchors 0.75 to 1.
    if (mDirection == ScrollBarDirection::TopToBottom)
        handle->SetAnchors({0, 1 - start - size}, {1, 1 - start});
    else
        handle->SetAnchors({start, 0}, {start + size, 1});
    // Zero delta and position make the handle fill its anchored area exactly.
    handle->SetSizeDelta({0, 0});
    handle->SetAnchoredPosition({0, 0});
}

void ScrollBar::DefineType(TypeBuilder<ScrollBar>& t) {
    t.Field("handle", &ScrollBar::mHandle);
    t.Field("direction", &ScrollBar::mDirection);
    t.Field("autoHide", &ScrollBar::mAutoHide);
    t.Field("onValueChanged", &ScrollBar::mOnValueChanged);
}

LG_REGISTER_ENUM(ScrollBarDirection,
                 {{"TopToBottom", ScrollBarDirection::TopToBottom}, {"LeftToRight", ScrollBarDirection::LeftToRight}});

LG_REGISTER_COMPONENT(ScrollBar) { ScrollBar::DefineType(t); }

}  // namespace lg
