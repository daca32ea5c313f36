#pragma once
// Places the active children in a grid of equal cells, row by row from the
// upper left, within the padding; the block of cells is aligned inside the
// rectangle. The number of columns is fixed, or the number of rows, or as
// many columns as fit (flexible). With `fitToCells` the grid's own length
// follows its cells: its height (its width with a fixed row count) becomes
// the cells' block plus the padding, as a scroll view's content needs.

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Text/TextStyle.h"
#include "Engine/UI/PointerTarget.h"

namespace lg {

template <typename T>
class TypeBuilder;

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class GridLayout : public Component, public LayoutController {
public:
    Vec2 CellSize() const { return mCellSize; }
    void SetCellSize(Vec2 s) { mCellSize = s; }
    Vec2 Spacing() const { return mSpacing; }
    void SetSpacing(Vec2 s) { mSpacing = s; }
    GridConstraint Constraint() const { return mConstraint; }
    void SetConstraint(GridConstraint c) { mConstraint = c; }
    int ConstraintCount() const { return mConstraintCount; }
    void SetConstraintCount(int n) { mConstraintCount = n < 1 ? 1 : n; }
    bool FitToCells() const { return mFitToCells; }
    void SetFitToCells(bool on) { mFitToCells = on; }

    /// Columns and rows for `count` children.
    void GridSize(int count, int& columns, int& rows) const;
    void ApplyLayout() override;

    static void DefineType(TypeBuilder<GridLayout>& t);

private:
    Vec2 mCellSize{100, 100};
    Vec2 mSpacing{};
    Padding mPadding;
    GridConstraint mConstraint = GridConstraint::Flexible;
    int mConstraintCount = 1;
    TextAlign mChildAlignment = TextAlign::UpperLeft;
    bool mFitToCells = false;
};

}  // namespace lg
