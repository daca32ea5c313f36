/*
 * Registers the cell and list base components with their fields: the cell's row index, and the
 * list's cell template and container.
 */
#include "MMO/UI/MMOListView.h"

#include "Engine/Template/Register.h"

namespace lg {

void MMOListCell::DefineType(TypeBuilder<MMOListCell>& t) { t.Field("mIndex", &MMOListCell::mIndex); }

void IMMOListView::DefineType(TypeBuilder<IMMOListView>& t) {
    t.Field("mTplCell", &IMMOListView::mTplCell);
    t.Field("mCtnCells", &IMMOListView::mCtnCells);
}

LG_REGISTER_COMPONENT(MMOListCell) { MMOListCell::DefineType(t); }
LG_REGISTER_COMPONENT(IMMOListView) { IMMOListView::DefineType(t); }

}  // namespace lg
