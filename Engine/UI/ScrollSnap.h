#pragma once
// A horizontal view of pages that snaps to one page at a time. The pages
// are the children of `content`, each the size of the view, side by side. A
// drag moves them; on release the view snaps to the next page when the drag
// went past the swipe threshold, else back to the nearest. A row of page
// toggles under `pagination` shows the current page, and a tap on a toggle
// goes to its page. Clip the view with a Mask on the same object.

#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Template/TemplateRef.h"
#include "Engine/UI/PointerTarget.h"
#include "Engine/UI/UIEvent.h"

namespace lg {

class RectTransform;
class Toggle;

class ScrollSnap : public Component, public PointerTarget, public LayoutController {
public:
    RectTransform* Content() const;
    RectTransform* Pagination() const;
    void SetContent(RectTransform* content);
    void SetPagination(RectTransform* pagination);

    int PageCount() const;
    SceneObject* Page(int index) const;
    /// Moves `page` into the view at `index` (clamped; -1: at the end).
    void AddPage(SceneObject* page, int index = -1);
    /// A new page from a template, at `index`; null when it cannot be made.
    SceneObject* AddPageFromTemplate(const TemplateRef& page, int index = -1);
    /// The same, with a toggle made from `toggle` at the end of the pagination
    /// row first, when there is one.
    SceneObject* AddPageWithToggle(const TemplateRef& page, const TemplateRef& toggle, int index = -1);
    /// The cells on page `index` when `total` cells fill pages of `perPage`
    /// in order: a full page, or what is left for the last one.
    static int CellsOnPage(int total, int index, int perPage);

    int CurrentPage() const { return mCurrentPage; }
    /// Snaps to a page (clamped), gliding there or at once.
    void GoToPage(int index, bool animate = true);
    bool IsMoving() const;
    /// The scroll position in design units: page k sits at k times the view width.
    float ScrollOffset() const { return mOffset; }
    UIEvent<int>& PageChangedEvent() { return mOnPageChanged; }

    bool HandlesClick() const override { return false; }
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void ApplyLayout() override;

    static void DefineType(TypeBuilder<ScrollSnap>& t);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float PageWidth() const;
    void SetCurrent(int index);
    void SyncToggles();

    Handle<RectTransform> mContent;
    Handle<RectTransform> mPagination;
    int mStartingPage = 0;
    float mSwipeThreshold = 0.15f;  // of the page width
    float mSnapSpeed = 14.0f;       // per second, exponential glide

    float mOffset = 0;
    int mTargetPage = 0;
    int mCurrentPage = 0;
    bool mDragging = false;
    float mDragStartOffset = 0;
    std::vector<Handle<Toggle>> mHookedToggles;
    UIEvent<int> mOnPageChanged;
};

}  // namespace lg
