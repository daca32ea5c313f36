#pragma once
// A pair switch: SetPairActive(true) shows every object of Item_1 and hides
// every object of Item_2; false does the reverse. Bound to action triggers
// (a floor button swapping a closed gate for an open one, say).

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/SceneObject.h"

namespace lg {

struct PairItem {
    std::vector<Handle<SceneObject>> Item_1;
    std::vector<Handle<SceneObject>> Item_2;
};

class PairItemActive : public Component {
public:
    PairItem pairItem;

    void SetPairActive(bool isActive);
};

}  // namespace lg
