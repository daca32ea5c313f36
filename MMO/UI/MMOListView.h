#pragma once
// Lists inside the module's screens (tasks, skins, invited players): a
// container filled with cells made from one cell template. LoadData shows
// Count rows; cells are made as needed and never destroyed: surplus ones
// are deactivated and reused by a later, longer list.
//
//   class MMOSkinList : public MMOListView<MMOSkinCell> {
//       int Count() override { return int(rows.size()); }
//       void ConfigCell(MMOSkinCell* pCell) override { pCell->Show(rows[pCell->Index()]); }
//   };

#include <algorithm>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Template/TemplateRef.h"

namespace lg {

template <typename T>
class TypeBuilder;

/// Base of every cell: the row it shows.
class MMOListCell : public Component {
public:
    void SetIndex(int pIndex) { mIndex = pIndex; }
    int Index() const { return mIndex; }

    static void DefineType(TypeBuilder<MMOListCell>& t);

private:
    int mIndex = 0;
};

/// The face every list view shows its screen.
class IMMOListView : public Component {
public:
    virtual void Show(bool pShow) = 0;
    virtual void LoadData() = 0;
    virtual void ClearSelection() = 0;

    static void DefineType(TypeBuilder<IMMOListView>& t);

protected:
    /// The cell template, and the container cells are made under.
    TemplateRef mTplCell;
    Handle<SceneObject> mCtnCells;
};

template <typename T>
class MMOListView : public IMMOListView {
public:
    void Show(bool pShow) override { Owner().SetActive(pShow); }

    void LoadData() override {
        BeforeLoad();
        for (int index = 0; index < Count(); ++index) {
            T* cell = nullptr;
            if (index < int(mCells.size())) {
                cell = mCells[size_t(index)].Get();
            } else {
                cell = MakeCell();
                if (!cell) break;  // no template: one error line from the loader, no rows
                mCells.emplace_back(cell);
            }
            if (!cell) continue;  // destroyed by someone else: that row stays empty
            cell->Owner().SetActive(true);
            cell->SetIndex(index);
            ConfigCell(cell);
        }
        for (size_t i = size_t(std::max(Count(), 0)); i < mCells.size(); ++i)
            if (T* cell = mCells[i].Get()) cell->Owner().SetActive(false);
    }

    void ClearSelection() override {}

    /// The cells made so far, in making order.
    size_t CellCount() const { return mCells.size(); }
    T* CellAt(size_t i) const { return i < mCells.size() ? mCells[i].Get() : nullptr; }

protected:
    virtual int Count() = 0;
    virtual void ConfigCell(T* pCell) = 0;
    virtual void BeforeLoad() {}

private:
    T* MakeCell() {
        SceneObject* parent = mCtnCells ? mCtnCells.Get() : &Owner();
        SceneObject* made = mTplCell.Instantiate(parent);
        if (!made) return nullptr;
        made->GetTransform().SetLocalScale({1.0f, 1.0f});
        T* cell = made->GetComponent<T>();
        if (!cell) {
            Log::Error("MMOListView: the cell template {} has no cell component", mTplCell.Path());
            Destroy(made);
        }
        return cell;
    }

    std::vector<Handle<T>> mCells;
};

}  // namespace lg
