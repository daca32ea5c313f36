#pragma once
// The fixed overlay of the Main and the Game scene: it holds the reward
// module's entry buttons and its level bar and hands them to the module.
// The level bar serves only in the Game scene; elsewhere it is hidden.

#include "Engine/Core/Handle.h"
#include "Framework/UI/BaseUIForm.h"

namespace lg {

class MMOBtns;
class MMOLevelBar;

class UIFixed : public BaseUIForm {
public:
    void ListenerRemove() override {}
    void Binding() override;
    void SetData() override { CheckEnterMMOActive(); }
    void ListenerAdd() override {}

    void CheckEnterMMOActive();

    /// The module's level bar of the overlay (none before the overlay was first shown).
    static MMOLevelBar* LevelBar() { return mLevelBar.Get(); }
    MMOBtns* EntryButtons() const { return mMMOBtns.Get(); }

    static void DefineType(TypeBuilder<UIFixed>& t);

private:
    Handle<MMOBtns> mMMOBtns;
    static inline Handle<MMOLevelBar> mLevelBar;
};

}  // namespace lg
