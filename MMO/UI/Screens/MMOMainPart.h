#pragma once
// One part of the module's main pop-up (the tasks, the skin pieces): a page
// with its title and a scrolling list. The main pop-up shows one part at a
// time and refreshes both through this face; the list inside, when the part
// has one, does the filling.

#include "Engine/Core/Handle.h"
#include "MMO/UI/MMOListView.h"

namespace lg {

class MMOMainPart : public IMMOListView {
public:
    void Show(bool pShow) override { Owner().SetActive(pShow); }
    void LoadData() override;
    void ClearSelection() override;

    static void DefineType(TypeBuilder<MMOMainPart>& t);

private:
    Handle<IMMOListView> mList;
};

}  // namespace lg
