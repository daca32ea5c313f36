#pragma once
// The level buttons of one level type, in pages of a horizontally snapping
// view with a row of page toggles. Pages and buttons are made on the first
// Init and kept; later Inits renumber and restate them in place. After each
// refresh the view snaps to the page of the level to be played next.

#include <cstdint>
#include <map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Template/TemplateRef.h"
#include "Game/Data/LevelType.h"
#include "Game/UI/Screens/UILevelList/LevelState.h"

namespace lg {

template <typename T>
class TypeBuilder;

class LevelListItem;
class ScrollSnap;
class SceneObject;

class UILevelList : public Component {
public:
    static constexpr float kSnapDelaySeconds = 0.1f;

    void Init(const LevelInfo& info, int createCount);
    void RefreshLevelList();
    /// The number of buttons on page `index` of `panelCount` buttons each.
    static int GetCreateCount(int createCount, int index, int panelCount);
    static LevelState GetLevelState(int curLv, int lvNum);
    LevelListItem* CreateLvItem(SceneObject* parent, int lv, LevelState levelState);
    /// A new pagination toggle and a new page at `index`; the page.
    SceneObject* Add(int index);
    /// Snaps to the page of level `curLevel`; a level outside the buttons
    /// snaps to the nearest one's page.
    void GoToPanel(int curLevel);
    /// Unbinds every button and forgets them; the pages stay in the view.
    void Clear();

    const std::vector<Handle<LevelListItem>>& Items() const { return mItems; }
    int PanelOf(const LevelListItem* item) const;
    ScrollSnap* View() const;

    static void DefineType(TypeBuilder<UILevelList>& t);

    // Editor fields.
    int CreateCount = 80;
    int FixedRowsCount = 5;
    int FixedColumnsCount = 4;
    TemplateRef PanelTemplate;
    TemplateRef toggleTemplate;
    TemplateRef ItemTemplate;

private:
    int mMaxLv = 1;
    LevelInfo mLevelInfo;
    Handle<ScrollSnap> mScrollSnap;
    std::vector<Handle<LevelListItem>> mItems;
    std::map<const LevelListItem*, int> mItemPanel;
    // Bumped by every refresh and Clear: a snap timer started before checks
    // it when it fires and does nothing once the list has moved on.
    uint32_t mSnapSerial = 0;
};

}  // namespace lg
