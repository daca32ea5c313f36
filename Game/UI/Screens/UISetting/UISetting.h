#pragma once
// The settings pop-up: sound and vibration switches (saved in the player
// record), the privacy-policy pop-up and the user terms page. Each switch is
// a pair of buttons of which the one for the saved state is shown; every
// opening writes both switches back, re-applying the volumes.

#include <string>

#include "Engine/Core/Handle.h"
#include "Framework/UI/BaseUIForm.h"

namespace lg {

class Button;

class UISetting : public BaseUIForm {
public:
    void ListenerRemove() override;
    void Binding() override {}
    void SetData() override;
    void ListenerAdd() override;

    void ChannelCheck();
    void RefreshSettingState();
    void SetSoundSwitch(bool isON);
    void SetShakeSwitch(bool isON);
    void OnSoundONClick() { SetSoundSwitch(false); }
    void OnSoundOFFClick() { SetSoundSwitch(true); }
    void OnShakeONClick() { SetShakeSwitch(false); }
    void OnShakeOFFClick() { SetShakeSwitch(true); }
    void OnPrivacyClick();
    void OnUserClick();
    void OnCloseClick();
    /// Shows or hides the screen's object without the screen manager.
    void SetActive(bool isActive);

    static void DefineType(TypeBuilder<UISetting>& t);

    // Editor fields.
    Handle<Button> Button_Exit;
    Handle<Button> Button_Close;
    Handle<Button> Button_SoundOFF;
    Handle<Button> Button_SoundON;
    Handle<Button> Button_ShakeOFF;
    Handle<Button> Button_ShakeON;
    Handle<Button> Button_Privacy;
    Handle<Button> Button_User;
    std::string UserUrl;

protected:
    void OnCreate() override;
};

}  // namespace lg
