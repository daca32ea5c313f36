/*
 * Passes the filling of the page and the clearing of its selection on to the list set in the
 * template; a part without a list ignores both.
 */
#include "MMO/UI/Screens/MMOMainPart.h"

#include "Engine/Template/Register.h"

namespace lg {

void MMOMainPart::LoadData() {
    if (IMMOListView* list = mList.Get()) list->LoadData();
}

void MMOMainPart::ClearSelection() {
    if (IMMOListView* list = mList.Get()) list->ClearSelection();
}

void MMOMainPart::DefineType(TypeBuilder<MMOMainPart>& t) {
    t.Base<IMMOListView>();
    t.Field("mList", &MMOMainPart::mList);
}

LG_REGISTER_COMPONENT(MMOMainPart) { MMOMainPart::DefineType(t); }

}  // namespace lg
