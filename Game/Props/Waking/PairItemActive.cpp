/*
 * Registers the two object lists as template data and exposes the switch as a call.
 */
#include "Game/Props/Waking/PairItemActive.h"

#include "Engine/Template/Register.h"

namespace lg {

LG_REGISTER_RECORD(PairItem) {
    r.Field("Item_1", &PairItem::Item_1);
    r.Field("Item_2", &PairItem::Item_2);
}

LG_REGISTER_COMPONENT(PairItemActive) {
    t.Field("pairItem", &PairItemActive::pairItem);
    t.Call("SetPairActive", &PairItemActive::SetPairActive);
}

void PairItemActive::SetPairActive(bool isActive) {
    // Empty handles are skipped. Item_2 is handled last, so an object in both lists ends up with
    // !isActive.
    for (auto& item : pairItem.Item_1)
        if (SceneObject* o = item.Get()) o->SetActive(isActive);
    for (auto& item : pairItem.Item_2)
        if (SceneObject* o = item.Get()) o->SetActive(!isActive);
}

}  // namespace lg
