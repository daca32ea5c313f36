#pragma once
// The main screen of the Main scene: starts the game at the current basic
// level and opens the level list, the settings and the skin collection.
// Two keyboard keys serve the developer: O adds 1000 to the balance, P takes
// 1000 away (nothing keeps it from going below zero this way).

#include "Engine/Core/Handle.h"
#include "Framework/UI/BaseUIForm.h"

namespace lg {

class Button;

class UIMain : public BaseUIForm {
public:
    static constexpr int kDebugKeyStep = 1000;

    void ListenerRemove() override;
    void Binding() override;
    void SetData() override {}
    void ListenerAdd() override;

    void OnStartGameClick();
    void OnBasicLevelClick();
    void OnSettingClick();
    void OnSkinClick();

    static void DefineType(TypeBuilder<UIMain>& t);

protected:
    void OnUpdate() override;

private:
    Handle<Button> mSettingButton;
    Handle<Button> mStartButton;
    Handle<Button> mLevelListButton;
    Handle<Button> mSkinButton;
};

}  // namespace lg
