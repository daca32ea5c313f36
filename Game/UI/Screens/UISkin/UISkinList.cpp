/*
 * Lays the skin cells out on pages and snaps the view to the page of the worn skin. Init reads the
 * skin count and finds the view, then RefreshLevelList goes through the pages, recording cells in
 * mItems and their page numbers in mItemPanel. Clear empties both at closing and the next Init
 * rebuilds them, so RefreshState and GoToPanel have something to work on only in between. A
 * position in mItems is used as a skin id.
 */
#include "Game/UI/Screens/UISkin/UISkinList.h"

#include <cmath>
#include <functional>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollSnap.h"
#include "Framework/Timer/Timer.h"
#include "Game/Data/UserInfo.h"
#include "Game/Skins/SkinTable.h"
#include "Game/UI/Screens/UISkin/SkinListItem.h"

namespace lg {
namespace {
constexpr const char* kPanelName = "SkinPanel_";
}  // namespace

ScrollSnap* UISkinList::View() const { return mScrollSnap.Get(); }

void UISkinList::Init() {
    // The table's count replaces whatever value the editor field held.
    CreateCount = PlayerSkinTable().SkinCount();
    mScrollSnap = GetComponent<ScrollSnap>();
    if (!mScrollSnap) Log::Error("UISkinList on '{}': no scroll-snap view on the object", Owner().Name());
    RefreshLevelList();
}

int UISkinList::GetCreateCount(int createCount, int index, int panelCount) {
    return ScrollSnap::CellsOnPage(createCount, index, panelCount);
}

SceneObject* UISkinList::Add(int index) {
    ScrollSnap* view = mScrollSnap.Get();
    return view ? view->AddPageWithToggle(PanelTemplate, toggleTemplate, index) : nullptr;
}

SkinListItem* UISkinList::CreateSkinItem(SceneObject* parent) {
    SceneObject* cell = ItemTemplate.Instantiate(parent);
    if (!cell) return nullptr;
    // Sibling order matters: a later refill takes each cell's skin id from its position among the
    // page's children.
    cell->SetAsLastSibling();
    SkinListItem* item = cell->GetComponent<SkinListItem>();
    if (!item) Log::Error("UISkinList: the cell template '{}' has no SkinListItem", ItemTemplate.Path());
    return item;
}

void UISkinList::RefreshLevelList() {
    mItems.clear();
    mItemPanel.clear();
    ScrollSnap* view = mScrollSnap.Get();
    if (!view) return;
    const int panelSize = FixedRowsCount * FixedColumnsCount;
    // The page size is a divisor below, so zero or negative editor values stop here.
    if (panelSize <= 0) {
        Log::Error("UISkinList: {} x {} cells per page", FixedRowsCount, FixedColumnsCount);
        return;
    }
    // Rounded up so that a partly filled page counts: 7 skins at 1 x 2 cells give 3.5, hence 4
    // pages with one skin left for the last. No skins give no pages.
    const int pages = int(std::ceil(float(CreateCount) / float(panelSize)));
    // Id of the first skin on the current page. With 2 cells per page it is 0, 2, 4 and so on, and
    // cell i shows skin n + i.
    int n = 0;
    for (int p = 0; p < pages; ++p) {
        SceneObject* panel = nullptr;
        // Pages are added in order, so a count below p + 1 means page p does not exist yet.
        if (view->PageCount() < p + 1) {
            panel = Add(p);
            if (!panel) return;
            GridLayout* grid = panel->GetComponent<GridLayout>();
            if (grid) grid->SetConstraintCount(FixedColumnsCount);
            int count = GetCreateCount(CreateCount, p, panelSize);
            for (int i = 0; i < count; ++i) {
                SkinListItem* item = CreateSkinItem(grid ? &grid->Owner() : panel);
                if (!item) continue;
                item->SetData(n + i);
                mItems.emplace_back(item);
                mItemPanel[item] = p;
            }
            n += count;
        } else {
            panel = view->Page(p);
            for (size_t i = 0; i < panel->ChildCount(); ++i) {
                SkinListItem* item = panel->Child(i)->GetComponent<SkinListItem>();
                if (!item) continue;
                item->SetData(n + int(i));
                mItems.emplace_back(item);
                mItemPanel[item] = p;
            }
            n += int(panel->ChildCount());
        }
        panel->SetName(kPanelName + std::to_string(p));
    }
    // The timer may fire after the list is gone, hence the handle. The worn skin is read when it
    // fires, so a skin put on during the delay is the one snapped to.
    Handle<UISkinList> self(this);
    Timer::Creator(kSnapDelay, std::function<void()>([self] {
        if (UISkinList* list = self.Get()) list->GoToPanel(UserInfo::CurSkinID());
    }));
}

void UISkinList::GoToPanel(int curSkinID) {
    ScrollSnap* view = mScrollSnap.Get();
    if (!view) return;
    if (curSkinID < 0 || size_t(curSkinID) >= mItems.size()) {
        // An empty list is not worth a warning: it is what the timer finds when the screen closed
        // during the delay.
        if (!mItems.empty()) Log::Warn("UISkinList: the worn skin {} has no cell; the view stays", curSkinID);
        return;
    }
    SkinListItem* item = mItems[size_t(curSkinID)].Get();
    // The pointers in mItemPanel serve as keys only and are not dereferenced; the handle tells
    // whether the cell still exists.
    auto panel = item ? mItemPanel.find(item) : mItemPanel.end();
    if (panel != mItemPanel.end()) view->GoToPage(panel->second);
}

void UISkinList::RefreshState() {
    for (const Handle<SkinListItem>& h : mItems)
        if (SkinListItem* item = h.Get()) item->RefreshState();
}

void UISkinList::Clear() {
    for (const Handle<SkinListItem>& h : mItems)
        if (SkinListItem* item = h.Get()) item->Clear();
    mItems.clear();
    mItemPanel.clear();
}

void UISkinList::DefineType(TypeBuilder<UISkinList>& t) {
    t.Field("CreateCount", &UISkinList::CreateCount);
    t.Field("FixedRowsCount", &UISkinList::FixedRowsCount);
    t.Field("FixedColumnsCount", &UISkinList::FixedColumnsCount);
    t.Field("PanelTemplate", &UISkinList::PanelTemplate);
    t.Field("toggleTemplate", &UISkinList::toggleTemplate);
    t.Field("ItemTemplate", &UISkinList::ItemTemplate);
}

LG_REGISTER_COMPONENT(UISkinList) { UISkinList::DefineType(t); }

}  // namespace lg
