/*
 * Scrolls a horizontal row of pages and comes to rest on one of them. `mOffset` is the scrolled
 * distance, and page i rests at i times the page width. Dragging sets the offset directly,
 * OnUpdate eases it towards `mTargetPage`, and ApplyLayout moves the content by its negative. Page
 * changes go through GoToPage and SetCurrent, which update the pagination toggles and raise the
 * event, while a toggle switched on leads back into GoToPage.
 */
#include "Engine/UI/ScrollSnap.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Toggle.h"

namespace lg {

RectTransform* ScrollSnap::Content() const { return mContent.Get(); }
RectTransform* ScrollSnap::Pagination() const { return mPagination.Get(); }
void ScrollSnap::SetContent(RectTransform* content) { mContent = content; }
void ScrollSnap::SetPagination(RectTransform* pagination) {
    mPagination = pagination;
    SyncToggles();
}

int ScrollSnap::PageCount() const {
    RectTransform* content = mContent.Get();
    if (!content) return 0;
    int n = 0;
    // Children no longer alive can still be in the list. Page and ApplyLayout skip them in the
    // same way, so page numbers agree everywhere.
    for (size_t i = 0; i < content->Owner().ChildCount(); ++i) n += content->Owner().Child(i)->IsAlive() ? 1 : 0;
    return n;
}

SceneObject* ScrollSnap::Page(int index) const {
    RectTransform* content = mContent.Get();
    if (!content || index < 0) return nullptr;
    int n = 0;
    for (size_t i = 0; i < content->Owner().ChildCount(); ++i) {
        SceneObject* c = content->Owner().Child(i);
        if (!c->IsAlive()) continue;
        // With children A, a dead one and B, page 1 is B.
        if (n++ == index) return c;
    }
    return nullptr;
}

void ScrollSnap::AddPage(SceneObject* page, int index) {
    RectTransform* content = mContent.Get();
    if (!content || !page) {
        Log::Error("ScrollSnap '{}': no content to add a page to", Owner().Path());
        return;
    }
    page->SetParent(&content->Owner(), false);
    // A negative index leaves the page where SetParent put it.
    if (index >= 0) page->SetSiblingIndex(index);
    SyncToggles();
}

SceneObject* ScrollSnap::AddPageFromTemplate(const TemplateRef& page, int index) {
    RectTransform* content = mContent.Get();
    if (!content) {
        Log::Error("ScrollSnap '{}': no content to add a page to", Owner().Path());
        return nullptr;
    }
    SceneObject* made = page.Instantiate(&content->Owner());
    if (made && index >= 0) made->SetSiblingIndex(index);
    SyncToggles();
    return made;
}

SceneObject* ScrollSnap::AddPageWithToggle(const TemplateRef& page, const TemplateRef& toggle, int index) {
    // The toggle is made first so that the SyncToggles call at the end of AddPageFromTemplate
    // hooks it up. It goes last in the row whatever the page's index, since toggles match pages by
    // order alone.
    if (RectTransform* pagination = Pagination())
        if (SceneObject* made = toggle.Instantiate(&pagination->Owner())) made->SetAsLastSibling();
    return AddPageFromTemplate(page, index);
}

// With 10 cells and 4 per page, pages 0 and 1 hold 4 and page 2 holds 10 - 8 = 2. Index 3 would
// give -2, so the index must stay within the pages.
int ScrollSnap::CellsOnPage(int total, int index, int perPage) {
    if (total < perPage * (index + 1)) return total - index * perPage;
    return perPage;
}

float ScrollSnap::PageWidth() const {
    auto* rt = GetComponent<RectTransform>();
    return rt ? rt->Size().x : 0.0f;
}

void ScrollSnap::SetCurrent(int index) {
    // Ends the circle of toggle, GoToPage and SetCurrent once the page is already current.
    if (index == mCurrentPage) return;
    // Stored before the toggles and listeners run, as SyncToggles reads it.
    mCurrentPage = index;
    SyncToggles();
    mOnPageChanged.Invoke(index);
}

void ScrollSnap::GoToPage(int index, bool animate) {
    int count = PageCount();
    // The inner max keeps the upper bound from falling below 0 with no pages, which std::clamp
    // does not allow. The page is then 0.
    index = std::clamp(index, 0, std::max(count - 1, 0));
    mTargetPage = index;
    // Drops a drag in progress, since OnUpdate does not move the offset while one is active.
    mDragging = false;
    if (!animate) mOffset = float(index) * PageWidth();
    // The change is announced when the move begins, not when the page arrives.
    SetCurrent(index);
}

bool ScrollSnap::IsMoving() const {
    return mDragging || std::fabs(mOffset - float(mTargetPage) * PageWidth()) > 1e-3f;
}

void ScrollSnap::OnStart() { GoToPage(mStartingPage, false); }

void ScrollSnap::OnUpdate() {
    if (mDragging) return;
    float target = float(mTargetPage) * PageWidth();
    // Capped at 1 so that a long frame lands on the target instead of overshooting. At speed 10, a
    // frame of 0.016 s covers 16% of the remaining distance.
    float k = std::min(1.0f, Time::UnscaledDelta() * mSnapSpeed);
    mOffset += (target - mOffset) * k;
    // Easing by a fraction only creeps closer, so the last half unit is jumped. This also lets
    // IsMoving become false.
    if (std::fabs(target - mOffset) < 0.5f) mOffset = target;
}

void ScrollSnap::OnBeginDrag(const PointerEvent&) {
    mDragging = true;
    mDragStartOffset = mOffset;
}

void ScrollSnap::OnDrag(const PointerEvent& e) {
    auto* rt = GetComponent<RectTransform>();
    float unitsPerPixel = 1.0f / Screen::Current().scale;
    if (rt) {
        float sx = rt->GetTransform().LossyScale().x;
        if (std::fabs(sx) > 1e-6f) unitsPerPixel /= sx;
    }
    float maxOffset = float(std::max(PageCount() - 1, 0)) * PageWidth();
    // Moving the finger left raises the offset and brings in the next page. Three pages 300 wide
    // limit it to 0 to 600.
    mOffset = std::clamp(mDragStartOffset - (e.position.x - e.pressPosition.x) * unitsPerPixel, 0.0f, maxOffset);
}

void ScrollSnap::OnEndDrag(const PointerEvent&) {
    mDragging = false;
    float w = PageWidth();
    // Without a width there is no page to compute, and the division below would fail.
    if (w <= 0) return;
    float moved = mOffset - mDragStartOffset;
    // Counts from the page nearest the start of the drag, so one swipe turns at most one page
    // however far it goes. At width 400 and threshold 0.2, dragging from 400 to 500 moves 100,
    // more than 80, and page 1 becomes 2.
    int page = int(std::lround(mDragStartOffset / w));
    if (moved > mSwipeThreshold * w) page += 1;
    else if (moved < -mSwipeThreshold * w) page -= 1;
    // GoToPage clamps a step past either end. A drag too short to count glides back to the page it
    // began on.
    GoToPage(page);
}

void ScrollSnap::SyncToggles() {
    RectTransform* pagination = mPagination.Get();
    if (!pagination) return;
    SceneObject& row = pagination->Owner();
    // Forgets toggles that have since been destroyed.
    std::erase_if(mHookedToggles, [](const Handle<Toggle>& t) { return !t; });
    int index = 0;
    for (size_t i = 0; i < row.ChildCount(); ++i) {
        Toggle* t = row.Child(i)->IsAlive() ? row.Child(i)->GetComponent<Toggle>() : nullptr;
        if (!t) continue;
        t->SetIsOn(index == mCurrentPage, false);
        // This runs on every layout, so the list is what keeps a toggle from getting a second
        // listener.
        if (std::find(mHookedToggles.begin(), mHookedToggles.end(), Handle<Toggle>(t)) == mHookedToggles.end()) {
            mHookedToggles.push_back(t);
            Handle<ScrollSnap> self(this);
            Handle<Toggle> toggle(t);
            // Captures handles instead of pointers because the toggle's event can outlive this
            // component.
            t->ValueChangedEvent().AddListener([self, toggle](bool on) {
                if (!on || !self || !toggle) return;
                SceneObject& r = toggle->Owner().Parent() ? *toggle->Owner().Parent() : toggle->Owner();
                // The index is counted when the toggle fires, not captured, since toggles may have
                // been added or reordered after hooking.
                int k = 0;
                for (size_t j = 0; j < r.ChildCount(); ++j) {
                    Toggle* other = r.Child(j)->IsAlive() ? r.Child(j)->GetComponent<Toggle>() : nullptr;
                    if (!other) continue;
                    if (other == toggle.Get()) break;
                    ++k;
                }
                self->GoToPage(k);
            });
        }
        // Children without a Toggle do not take up a page number.
        ++index;
    }
}

void ScrollSnap::ApplyLayout() {
    RectTransform* content = mContent.Get();
    auto* rt = GetComponent<RectTransform>();
    if (!content || !rt) return;
    Vec2 size = rt->Size();
    content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    content->SetPivot({0.5f, 0.5f});
    content->SetSizeDelta(size);
    // Page n sits at n times the width inside the content, so at width 300 and offset 600 page 2
    // lands at 600 - 600 = 0, the centre of the view.
    content->SetAnchoredPosition({-mOffset, 0});
    int n = 0;
    for (size_t i = 0; i < content->Owner().ChildCount(); ++i) {
        SceneObject* page = content->Owner().Child(i);
        if (!page->IsAlive()) continue;
        if (auto* prt = page->GetComponent<RectTransform>()) {
            prt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            prt->SetPivot({0.5f, 0.5f});
            prt->SetSizeDelta(size);
            prt->SetAnchoredPosition({float(n) * size.x, 0});
        }
        // Counts a page without a RectTransform too, which keeps its slot in step with PageCount.
        ++n;
    }
    // Picks up toggles that were put into the pagination row directly, without AddPageWithToggle.
    SyncToggles();
}

void ScrollSnap::DefineType(TypeBuilder<ScrollSnap>& t) {
    t.Field("content", &ScrollSnap::mContent);
    t.Field("pagination", &ScrollSnap::mPagination);
    t.Field("startingPage", &ScrollSnap::mStartingPage);
    t.Field("swipeThreshold", &ScrollSnap::mSwipeThreshold);
    t.Field("snapSpeed", &ScrollSnap::mSnapSpeed);
    t.Field("onPageChanged", &ScrollSnap::mOnPageChanged);
}

LG_REGISTER_COMPONENT(ScrollSnap) { ScrollSnap::DefineType(t); }

}  // namespace lg
