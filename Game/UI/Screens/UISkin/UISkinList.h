#pragma once
// The paged grid of the skin collection, on the object that carries the
// scroll-snap view. One cell per skin of the table's index, in order: the
// cell at grid position k shows skin k. Pages and cells are made on the
// first opening and refilled at later ones. 0.1 s after a refill the view
// snaps to the page of the worn skin.

#include <map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Template/TemplateRef.h"

namespace lg {

class ScrollSnap;
class SceneObject;
class SkinListItem;
template <typename T>
class TypeBuilder;

class UISkinList : public Component {
public:
    static constexpr float kSnapDelay = 0.1f;

    void Init();
    void RefreshLevelList();
    /// Cells on page `index` of `panelCount` cells when `createCount` are made.
    static int GetCreateCount(int createCount, int index, int panelCount);
    /// A new toggle and a new page at `index`; null when the page cannot be made.
    SceneObject* Add(int index);
    SkinListItem* CreateSkinItem(SceneObject* parent);
    /// Snaps to the page of the worn skin's cell; a skin id that is no cell
    /// position (or a list already cleared) leaves the view where it is.
    void GoToPanel(int curSkinID);
    void RefreshState();
    void Clear();

    const std::vector<Handle<SkinListItem>>& Items() const { return mItems; }
    ScrollSnap* View() const;

    static void DefineType(TypeBuilder<UISkinList>& t);

    int CreateCount = 0;
    int FixedRowsCount = 1;
    int FixedColumnsCount = 2;
    TemplateRef PanelTemplate;
    TemplateRef toggleTemplate;
    TemplateRef ItemTemplate;

private:
    Handle<ScrollSnap> mScrollSnap;
    std::vector<Handle<SkinListItem>> mItems;
    std::map<const SkinListItem*, int> mItemPanel;
};

}  // namespace lg
