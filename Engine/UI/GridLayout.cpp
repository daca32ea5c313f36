/*
 * Lays out the active children in equal cells. ApplyLayout gathers the children, asks GridSize for
 * columns and rows, optionally resizes its own rectangle to the block of cells, and then anchors
 * every cell to the upper left corner.
 */
#include "Engine/UI/GridLayout.h"

#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/RectTransform.h"

namespace lg {

void GridLayout::GridSize(int count, int& columns, int& rows) const {
    auto* rt = GetComponent<RectTransform>();
    float width = rt ? rt->Size().x - mPadding.left - mPadding.right : 0;
    switch (mConstraint) {
        case GridConstraint::FixedColumnCount: columns = mConstraintCount; break;
        case GridConstraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns. The rows are derived
            // again below and can come out fewer than asked: 5 children with 4 rows give 2
            // columns, hence 3 rows.
            columns = std::max(1, (count + mConstraintCount - 1) / mConstraintCount);
            break;
        case GridConstraint::Flexible:
            // n cells have only n - 1 gaps, so one spacing is added to the width: 320 wide with
            // cells of 100 and gaps of 10 gives 330 / 110 = 3. The small term keeps rounding from
            // losing an exact fit.
            columns = std::max(1, int(std::floor((width + mSpacing.x + 1e-3f) / (mCellSize.x + mSpacing.x))));
            break;
    }
    // Never more columns than children, so a short single row is aligned by its real width. No
    // children gives 1 column and 0 rows.
    columns = std::max(1, std::min(columns, std::max(count, 1)));
    rows = (count + columns - 1) / columns;
}

void GridLayout::ApplyLayout() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    std::vector<RectTransform*> cells;
    for (size_t i = 0; i < Owner().ChildCount(); ++i) {
        SceneObject* c = Owner().Child(i);
        if (!c->IsAlive() || !c->ActiveSelf()) continue;
        if (auto* crt = c->GetComponent<RectTransform>()) cells.push_back(crt);
    }
    int columns = 1, rows = 0;
    GridSize(int(cells.size()), columns, rows);
    Vec2 block{columns * mCellSize.x + (columns - 1) * mSpacing.x,
               std::max(rows, 1) * mCellSize.y + (std::max(rows, 1) - 1) * mSpacing.y};
    if (rows == 0) block.y = 0;
    if (mFitToCells) {
        Vec2 fitted = rt->Size();
        if (mConstraint == GridConstraint::FixedRowCount) fitted.x = block.x + mPadding.left + mPadding.right;
        else fitted.y = block.y + mPadding.top + mPadding.bottom;
        if (fitted != rt->Size()) rt->SetSize(fitted);
    }
    // Read again because fitting may just have changed it.
    Vec2 size = rt->Size();
    Vec2 free{size.x - mPadding.left - mPadding.right - block.x, size.y - mPadding.top - mPadding.bottom - block.y};
    int a = int(mChildAlignment);
    // The alignment's number is column plus 3 times row, so a = 5 gives fx = 1 and fy = 0.5. The
    // division a / 3 must stay an integer one.
    float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;  // 0, 0.5, 1 from the left / from the top
    float left = mPadding.left + free.x * fx, top = mPadding.top + free.y * fy;
    for (size_t i = 0; i < cells.size(); ++i) {
        RectTransform* c = cells[i];
        int col = int(i) % columns, row = int(i) / columns;
        c->SetAnchors({0, 1}, {0, 1});
        c->SetSizeDelta(mCellSize);
        Vec2 pivot = c->Pivot();
        // The position is that of the pivot, and y is negative going down: a first cell of 100 x
        // 80 with a centred pivot and no offset lands at (50, -40).
        c->SetAnchoredPosition({left + col * (mCellSize.x + mSpacing.x) + pivot.x * mCellSize.x,
                                -(top + row * (mCellSize.y + mSpacing.y) + (1 - pivot.y) * mCellSize.y)});
    }
}

LG_REGISTER_ENUM(GridConstraint, {{"Flexible", GridConstraint::Flexible},
                                  {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                  {"FixedRowCount", GridConstraint::FixedRowCount}});

LG_REGISTER_RECORD(Padding) {
    r.Field("left", &Padding::left);
    r.Field("right", &Padding::right);
    r.Field("top", &Padding::top);
    r.Field("bottom", &Padding::bottom);
}

void GridLayout::DefineType(TypeBuilder<GridLayout>& t) {
    t.Field("cellSize", &GridLayout::mCellSize);
    t.Field("spacing", &GridLayout::mSpacing);
    t.Field("padding", &GridLayout::mPadding);
    t.Field("constraint", &GridLayout::mConstraint);
    t.Field("constraintCount", &GridLayout::mConstraintCount);
    t.Field("childAlignment", &GridLayout::mChildAlignment);
    t.Field("fitToCells", &GridLayout::mFitToCells);
}

LG_REGISTER_COMPONENT(GridLayout) { GridLayout::DefineType(t); }

}  // namespace lg
