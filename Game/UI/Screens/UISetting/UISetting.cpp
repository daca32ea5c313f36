/*
 * Runs the settings pop-up: the sound and shake switches, the policy and user links, and closing.
 * Each switch is a pair of buttons, and SetSoundSwitch and SetShakeSwitch store the value and
 * choose the visible button in one step, which keeps the two in agreement. SetData passes the
 * stored values through the same methods. The buttons come from registered fields, not from a
 * lookup by node name.
 */
#include "Game/UI/Screens/UISetting/UISetting.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Framework/UI/UIManager.h"
#include "SDK/ORVSDKManager.h"
#include "SDK/SDKUtilityTool.h"
#include "SDK/SettingUtilty.h"

namespace lg {
namespace {
// Switches the button's whole object, not just its response to taps. An empty handle is skipped,
// so a missing button does not stop the others.
void ShowButton(const Handle<Button>& button, bool shown) {
    if (Button* b = button.Get()) b->Owner().SetActive(shown);
}

}  // namespace

void UISetting::OnCreate() { _CurrentUIType.UIForms_Type = UIFormType::PopUp; }

void UISetting::SetData() {
    ChannelCheck();
    RefreshSettingState();
}

void UISetting::ChannelCheck() {
    // The privacy button shows in every channel; the answer is not needed.
    SDKUtilityTool::IsOverseas();
    ShowButton(Button_Privacy, true);
}

void UISetting::RefreshSettingState() {
    // Opening the screen also writes each value back unchanged: with shake on, true is read,
    // stored again, and the ON button appears.
    SetShakeSwitch(SettingUtilty::GetShakeIsON());
    SetSoundSwitch(SettingUtilty::GetSoundIsON());
}

void UISetting::SetSoundSwitch(bool isON) {
    SettingUtilty::SetSound(isON);
    // The two calls get opposite values, so with isON true the ON button shows and the OFF button
    // hides.
    ShowButton(Button_SoundON, isON);
    ShowButton(Button_SoundOFF, !isON);
}

void UISetting::SetShakeSwitch(bool isON) {
    SettingUtilty::SetShake(isON);
    ShowButton(Button_ShakeON, isON);
    ShowButton(Button_ShakeOFF, !isON);
}

void UISetting::OnPrivacyClick() { ORVSDKManager::Instance()->OpenPolicyPop(); }

void UISetting::OnUserClick() { ORVSDKManager::Instance()->OpenUrlByBrowser(UserUrl); }

void UISetting::OnCloseClick() {
    if (UIManager* ui = UIManager::GetInstance()) ui->CloseUIForms(_UIName);
}

void UISetting::SetActive(bool isActive) { Owner().SetActive(isActive); }

// Both halves of a switch are bound here whichever is visible, so the hidden one is ready when it
// appears. Exit and Close share one handler.
void UISetting::ListenerAdd() {
    BindBtn(Button_SoundOFF.Get(), [this] { OnSoundOFFClick(); });
    BindBtn(Button_SoundON.Get(), [this] { OnSoundONClick(); });
    BindBtn(Button_ShakeOFF.Get(), [this] { OnShakeOFFClick(); });
    BindBtn(Button_ShakeON.Get(), [this] { OnShakeONClick(); });
    BindBtn(Button_Exit.Get(), [this] { OnCloseClick(); });
    BindBtn(Button_Close.Get(), [this] { OnCloseClick(); });
    BindBtn(Button_Privacy.Get(), [this] { OnPrivacyClick(); });
    BindBtn(Button_User.Get(), [this] { OnUserClick(); });
}

void UISetting::ListenerRemove() {
    // The list holds addresses, so the loop reads the members without copying handles. A button
    // added to ListenerAdd belongs here too, or its handler, which holds a bare this, stays
    // attached.
    for (const Handle<Button>* button : {&Button_SoundOFF, &Button_SoundON, &Button_ShakeOFF, &Button_ShakeON,
                                         &Button_Exit, &Button_Close, &Button_Privacy, &Button_User})
        if (Button* b = button->Get()) b->RemoveAllListeners();
}

void UISetting::DefineType(TypeBuilder<UISetting>& t) {
    t.Base<BaseUIForm>();
    // The strings are the names the fields are registered under, so renaming one means changing
    // the template data that uses it.
    t.Field("Button_Exit", &UISetting::Button_Exit);
    t.Field("Button_Close", &UISetting::Button_Close);
    t.Field("Button_SoundOFF", &UISetting::Button_SoundOFF);
    t.Field("Button_SoundON", &UISetting::Button_SoundON);
    t.Field("Button_ShakeOFF", &UISetting::Button_ShakeOFF);
    t.Field("Button_ShakeON", &UISetting::Button_ShakeON);
    t.Field("Button_Privacy", &UISetting::Button_Privacy);
    t.Field("Button_User", &UISetting::Button_User);
    t.Field("UserUrl", &UISetting::UserUrl);
}

LG_REGISTER_COMPONENT(UISetting) { UISetting::DefineType(t); }

}  // namespace lg
