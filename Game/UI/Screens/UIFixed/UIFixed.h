#pragma once
// The fixed overlay of the Main and the Game scene: it holds the reward
// module's entry buttons and its level bar and hands them to the module.
// The level bar serves only in the Game scene; elsewhere it is hidden.

#include "Engine/Core/Handle.h"
#include "Engine/Core/SceneObject.h"
#include "Framework/UI/BaseUIForm.h"

namespace lg {

class UIFixed : public BaseUIForm {
public:
    void ListenerRemove() override {}
    void Binding() override;
    void SetData() override { CheckEnterMMOActive(); }
    void ListenerAdd() override {}

    void CheckEnterMMOActive();

    /// The module's level bar of the overlay (none before the overlay was first shown).
    static SceneObject* LevelBar() { return mLevelBar.Get(); }
    SceneObject* MMOBtns() const { return mMMOBtns.Get(); }

    static void DefineType(TypeBuilder<UIFixed>& t);

private:
    Handle<SceneObject> mMMOBtns;
    static inline Handle<SceneObject> mLevelBar;
};

}  // namespace lg
