/*
 * Scrolls a content rectangle by one pair of numbers, mPosition, counted in design units from the
 * place the content was given. Drags, the glide after a release, the scroll bar and SetPosition()
 * each change it, clamp it to Range() and finish in Place(), which moves the content and updates
 * the bar. ApplyLayout() clamps and places again once the content's own layout has run, because
 * the range follows from the sizes of both rectangles.
 */
#include "Engine/UI/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollBar.h"
#include "Engine/UI/UIWalk.h"

namespace lg {
namespace {
// Below this speed (units per second) a glide stops.
constexpr float kRestSpeed = 1.0f;
// The weight of the newest movement in the drag speed that a release keeps.
constexpr float kSpeedSmoothing = 0.5f;
}  // namespace

RectTransform* ScrollView::Content() const { return mContent.Get(); }
void ScrollView::SetContent(RectTransform* content) {
    mContent = content;
    // New content has a home place of its own, which the next Place() reads before it moves
    // anything.
    mHomeTaken = false;
}
ScrollBar* ScrollView::Bar() const { return mBar.Get(); }
void ScrollView::SetBar(ScrollBar* bar) {
    mBar = bar;
    HookBar();
}

// A bar that came in through the "scrollbar" field has not passed through SetBar(), so it is
// hooked here.
void ScrollView::OnCreate() { HookBar(); }

void ScrollView::HookBar() {
    ScrollBar* bar = mBar.Get();
    // Calling this again with the bar hooked last adds no second listener.
    if (!bar || mHookedBar.Get() == bar) return;
    mHookedBar = bar;
    Handle<ScrollView> self(this);
    Handle<ScrollBar> hooked(bar);
    bar->ValueChangedEvent().AddListener([self, hooked](float value) {
        // The listener stays on a bar that was replaced, so it acts only while the view lives and
        // this bar is still its bar.
        if (!self || self->mBar.Get() != hooked.Get()) return;
        if (self->mVertical) self->SetVerticalNormalized(value);
        else {
            const Vec2 range = self->Range();
            self->SetPosition({value * range.x, self->mPosition.y});
        }
    });
}

Vec2 ScrollView::Range() const {
    auto* view = GetComponent<RectTransform>();
    RectTransform* content = mContent.Get();
    if (!view || !content) return {};
    const Vec2 v = view->Size(), c = content->Size();
    // A view 300 high over content 1000 high gives 700. Content shorter than the view, or an axis
    // switched off, gives 0, and the clamp then holds that axis at 0.
    return {mHorizontal ? std::max(0.0f, c.x - v.x) : 0.0f, mVertical ? std::max(0.0f, c.y - v.y) : 0.0f};
}

Vec2 ScrollView::Clamped(Vec2 p) const {
    const Vec2 range = Range();
    // std::clamp would let a NaN through to the content's position, so a value that is not finite
    // becomes 0.
    auto clampAxis = [](float v, float hi) { return std::isfinite(v) ? std::clamp(v, 0.0f, hi) : 0.0f; };
    return {clampAxis(p.x, range.x), clampAxis(p.y, range.y)};
}

void ScrollView::SetPosition(Vec2 position) {
    // Without this, OnUpdate() would carry an old glide on from the new position.
    mVelocity = {};
    mPosition = Clamped(position);
    Place();
}

float ScrollView::VerticalNormalized() const {
    const float range = Range().y;
    return range > 0 ? std::clamp(mPosition.y / range, 0.0f, 1.0f) : 0.0f;
}

void ScrollView::SetVerticalNormalized(float value) {
    if (!std::isfinite(value)) value = 0;
    // With a range of 700, a value of 0.25 scrolls to 175.
    SetPosition({mPosition.x, std::clamp(value, 0.0f, 1.0f) * Range().y});
}

// Divides by the screen scale and by the object's own scale: at a screen scale of 2 and an object
// scale of 0.5, one pixel is 1 unit. An object scale near 0 is left out, as dividing by it would
// give a huge step.
float ScrollView::UnitsPerPixel() const {
    float units = 1.0f / Screen::Current().scale;
    if (auto* rt = GetComponent<RectTransform>()) {
        const float s = rt->GetTransform().LossyScale().y;
        if (std::fabs(s) > 1e-6f) units /= std::fabs(s);
    }
    return units;
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
    mDragging = true;
    mVelocity = {};
    mDragStartPosition = mPosition;
    mLastPointer = e.position;
    mLastDragTime = Time::UnscaledNow();
}

void ScrollView::OnDrag(const PointerEvent& e) {
    if (!mDragging) return;
    const float units = UnitsPerPixel();
    // Window pixels run down; the position grows as the content moves up (left).
    const Vec2 moved = e.position - e.pressPosition;
    const Vec2 before = mPosition;
    // Worked out from the whole movement since the press, not step by step, so clamping adds no
    // drift. From 100, a pointer 30 units further down gives 70.
    mPosition = Clamped({mHorizontal ? mDragStartPosition.x - moved.x * units : mPosition.x,
                         mVertical ? mDragStartPosition.y - moved.y * units : mPosition.y});
    const double now = Time::UnscaledNow();
    const float dt = float(now - mLastDragTime);
    // Events at the same time would divide by zero; they leave the speed as it was.
    if (dt > 1e-4f) {
        const Vec2 speed = (mPosition - before) * (1.0f / dt);
        // A steady 800 units per second from rest reads as 400, then 600, then 700, so one uneven
        // event does not decide the glide.
        mVelocity = mVelocity * (1 - kSpeedSmoothing) + speed * kSpeedSmoothing;
        mLastDragTime = now;
    }
    mLastPointer = e.position;
    Place();
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    mDragging = false;
    if (!mInertia) mVelocity = {};
}

void ScrollView::OnUpdate() {
    if (mDragging || mVelocity == Vec2{}) return;
    const float dt = Time::UnscaledDelta();
    const Vec2 target = Clamped(mPosition + mVelocity * dt);
    // Hitting an end stops the glide along that axis.
    if (target.x != mPosition.x + mVelocity.x * dt) mVelocity.x = 0;
    // Clamped() returns a value inside the range unchanged, so a difference means the end was
    // reached.
    if (target.y != mPosition.y + mVelocity.y * dt) mVelocity.y = 0;
    mPosition = target;
    // The power makes the slowing independent of the frame rate: at 0.135, half a second keeps
    // about 0.37 of the speed, and two halves keep 0.135. A rate of 1 never slows down.
    const float keep = std::pow(std::clamp(mDecelerationRate, 0.0f, 1.0f), dt);
    mVelocity = mVelocity * keep;
    // The decay alone only nears zero, so the rest is cut off here and IsMoving() can become
    // false.
    if (mVelocity.Length() < kRestSpeed) mVelocity = {};
    Place();
}

void ScrollView::Place() {
    RectTransform* content = mContent.Get();
    if (!content) return;
    // Read once, before the first move; read later, it would already include the scrolling.
    if (!mHomeTaken) {
        mContentHome = content->AnchoredPosition();
        mHomeTaken = true;
    }
    // Anchored y grows upwards, so scrolling down adds to y, while scrolling right takes away from
    // x.
    content->SetAnchoredPosition({mContentHome.x - mPosition.x, mContentHome.y + mPosition.y});
    if (ScrollBar* bar = mBar.Get()) {
        auto* view = GetComponent<RectTransform>();
        const Vec2 v = view ? view->Size() : Vec2{}, c = content->Size();
        // The second value is the part of the content in view: 300 of 1000 gives 0.3, and content
        // without height counts as wholly visible.
        if (mVertical) bar->SetGeometry(VerticalNormalized(), c.y > 0 ? v.y / c.y : 1.0f);
        else {
            const float range = Range().x;
            bar->SetGeometry(range > 0 ? mPosition.x / range : 0.0f, c.x > 0 ? v.x / c.x : 1.0f);
        }
    }
}

void ScrollView::ApplyLayout() {
    RectTransform* content = mContent.Get();
    if (!content) return;
    // The content's own layout first (a grid that sizes it), so the range is current.
    if (content->Owner().ActiveInHierarchy()) UIWalk::ApplyLayouts(content->Owner());
    // Content may have shrunk: a position of 700 with a range now of 400 is pulled back to 400.
    mPosition = Clamped(mPosition);
    Place();
}

void ScrollView::DefineType(TypeBuilder<ScrollView>& t) {
    t.Field("content", &ScrollView::mContent);
    t.Field("scrollbar", &ScrollView::mBar);
    t.Field("horizontal", &ScrollView::mHorizontal);
    t.Field("vertical", &ScrollView::mVertical);
    t.Field("inertia", &ScrollView::mInertia);
    t.Field("decelerationRate", &ScrollView::mDecelerationRate);
}

LG_REGISTER_COMPONENT(ScrollView) { ScrollView::DefineType(t); }

}  // namespace lg
