/*
 * Builds the pages of level buttons inside a ScrollSnap view and scrolls to the level to play.
 * Init stores the info and the wanted count, then RefreshLevelList walks the pages, creating those
 * the view lacks and refilling those it has. Both paths record the buttons in level order and note
 * the page of each, and GoToPanel uses these two records to turn a level into a page. The scroll
 * runs on a short timer, guarded by a serial number.
 */
#include "Game/UI/Screens/UILevelList/UILevelList.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollSnap.h"
#include "Framework/Timer/Timer.h"
#include "Game/UI/Screens/UILevelList/LevelListItem.h"

namespace lg {
namespace {
// A page's object name: this text and the page index.
constexpr const char* kPanelNamePrefix = "Panel_";
}  // namespace

void UILevelList::Init(const LevelInfo& info, int createCount) {
    CreateCount = createCount;
    mLevelInfo = info;
    mMaxLv = info.MaxPlayerLv;
    mScrollSnap = GetComponent<ScrollSnap>();
    RefreshLevelList();
}

int UILevelList::GetCreateCount(int createCount, int index, int panelCount) {
    return ScrollSnap::CellsOnPage(createCount, index, panelCount);
}

// curLv is the highest level reached. With curLv 12, level 11 is Finished, 12 is Current and 13 is
// UnFinished, so a list with distinct numbers has at most one Current button.
LevelState UILevelList::GetLevelState(int curLv, int lvNum) {
    if (lvNum < curLv) return LevelState::Finished;
    if (lvNum == curLv) return LevelState::Current;
    return LevelState::UnFinished;
}

LevelListItem* UILevelList::CreateLvItem(SceneObject* parent, int lv, LevelState levelState) {
    SceneObject* made = ItemTemplate.Instantiate(parent);
    LevelListItem* item = made ? made->GetComponent<LevelListItem>() : nullptr;
    if (!item) {
        Log::Error("UILevelList '{}': the item template '{}' gives no LevelListItem", Owner().Path(),
                   ItemTemplate.Path());
        return nullptr;
    }
    item->SetData(lv, levelState, mLevelInfo);
    // Keeps the child order equal to the level order, which a later refresh relies on when it
    // numbers the buttons by child index.
    made->SetAsLastSibling();
    return item;
}

SceneObject* UILevelList::Add(int index) {
    ScrollSnap* view = mScrollSnap.Get();
    return view ? view->AddPageWithToggle(PanelTemplate, toggleTemplate, index) : nullptr;
}

void UILevelList::RefreshLevelList() {
    mItems.clear();
    mItemPanel.clear();
    // Raised ahead of the early returns below, so a timer from the previous fill is void even if
    // this refresh stops halfway.
    ++mSnapSerial;
    ScrollSnap* view = mScrollSnap.Get();
    if (!view) {
        Log::Error("UILevelList '{}': no scroll-snap view on the object", Owner().Path());
        return;
    }
    const int panelSize = FixedRowsCount * FixedColumnsCount;
    // Guards the division below. The default 5 rows and 4 columns give 20 buttons a page.
    if (panelSize <= 0) {
        Log::Error("UILevelList '{}': pages of {} x {} hold no button", Owner().Path(), FixedRowsCount,
                   FixedColumnsCount);
        return;
    }
    // Rounded up so that a remainder gets a page of its own: 80 buttons in pages of 20 make 4
    // pages, 81 make 5. Integer division would drop the remainder before ceil saw it.
    const int pages = int(std::ceil(float(CreateCount) / float(panelSize)));
    // Counts the cells on the pages already passed. With full pages of 20, n is 40 at the third
    // page, whose first button is level 41.
    int n = 0;
    for (int p = 0; p < pages; ++p) {
        SceneObject* panel = nullptr;
        if (view->PageCount() < p + 1) {
            panel = Add(p);
            if (!panel) {
                Log::Error("UILevelList '{}': the page template '{}' does not load", Owner().Path(),
                           PanelTemplate.Path());
                return;
            }
            if (auto* grid = panel->GetComponent<GridLayout>()) {
                grid->SetConstraint(GridConstraint::FixedColumnCount);
                grid->SetConstraintCount(FixedColumnsCount);
            }
            const int count = GetCreateCount(CreateCount, p, panelSize);
            for (int i = 0; i < count; ++i) {
                const int level = n + i + 1;
                if (LevelListItem* item = CreateLvItem(panel, level, GetLevelState(mMaxLv, level))) {
                    mItems.emplace_back(item);
                    mItemPanel[item] = p;
                }
            }
            n += count;
        } else {
            panel = view->Page(p);
            // On a page that already exists, the number of children decides how many levels it
            // covers; CreateCount only sets how many pages are visited.
            const int children = int(panel->ChildCount());
            for (int i = 0; i < children; ++i) {
                auto* item = panel->Child(size_t(i))->GetComponent<LevelListItem>();
                if (!item) continue;
                const int level = n + i + 1;
                item->SetData(level, GetLevelState(mMaxLv, level), mLevelInfo);
                mItems.emplace_back(item);
                mItemPanel[item] = p;
            }
            n += children;
        }
        panel->SetName(kPanelNamePrefix + std::to_string(p));
    }

    // The timer fires after this call has returned, so it takes a handle instead of a bare
    // pointer, and its own copy of the serial. A timer that holds 3 does nothing once the member
    // stands at 4.
    const uint32_t serial = mSnapSerial;
    Handle<UILevelList> self(this);
    Timer::Creator(kSnapDelaySeconds, std::function<void()>([self, serial] {
        UILevelList* list = self.Get();
        if (!list || list->mSnapSerial != serial) return;  // closed or refreshed since
        list->GoToPanel(list->mLevelInfo.CurSelectLv);
    }));
}

void UILevelList::GoToPanel(int curLevel) {
    ScrollSnap* view = mScrollSnap.Get();
    if (!view || mItems.empty()) return;
    const int count = int(mItems.size());
    // Levels count from 1 and the recorded buttons from 0.
    int index = curLevel - 1;
    if (index < 0 || index >= count) {
        Log::Warn("UILevelList '{}': level {} is not among the {} buttons; showing the nearest", Owner().Path(),
                  curLevel, count);
        // With 80 buttons, level 95 becomes index 79 and level 0 becomes index 0, so the lookup
        // below stays in range. The empty list was turned away above, which keeps count - 1 from
        // going negative.
        index = std::clamp(index, 0, count - 1);
    }
    const int panel = PanelOf(mItems[size_t(index)].Get());
    if (panel >= 0) view->GoToPage(panel);
}

ScrollSnap* UILevelList::View() const { return mScrollSnap.Get(); }

// The pointer serves only as a key and is never followed, so a null or unknown item gives -1, and
// GoToPanel then leaves the view where it is.
int UILevelList::PanelOf(const LevelListItem* item) const {
    auto found = mItemPanel.find(item);
    return found == mItemPanel.end() ? -1 : found->second;
}

void UILevelList::Clear() {
    // Unbinding comes before the lists are emptied, because these handles are the way to reach the
    // buttons.
    for (auto& item : mItems)
        if (LevelListItem* i = item.Get()) i->Clear();
    mItems.clear();
    mItemPanel.clear();
    ++mSnapSerial;
}

void UILevelList::DefineType(TypeBuilder<UILevelList>& t) {
    t.Field("CreateCount", &UILevelList::CreateCount);
    t.Field("FixedRowsCount", &UILevelList::FixedRowsCount);
    t.Field("FixedColumnsCount", &UILevelList::FixedColumnsCount);
    t.Field("PanelTemplate", &UILevelList::PanelTemplate);
    t.Field("toggleTemplate", &UILevelList::toggleTemplate);
    t.Field("ItemTemplate", &UILevelList::ItemTemplate);
}

LG_REGISTER_COMPONENT(UILevelList) { UILevelList::DefineType(t); }

}  // namespace lg
