/*
 * Gives screens a shared life cycle and shortcuts to the services they use. UIManager drives the
 * cycle: Display and Hiding open and close a form, while Freeze and Redisplay serve a form that
 * another one covers or uncovers. The pure virtual steps come from the derived screen and are
 * reached through Init and Exit. Requests to open, close, send or play a sound are passed on to
 * the managers, so a form needs to know only its own name.
 */
#include "Framework/UI/BaseUIForm.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Framework/UI/SysDefine.h"
#include "Framework/UI/UIManager.h"
#include "Framework/UI/UIMaskMgr.h"
#include "Framework/UI/UISound.h"

namespace lg {

void BaseUIForm::Hiding() {
    Owner().SetActive(false);
    // Only a pop-up touches the mask, so closing a form of another type does not lower the mask of
    // a pop-up still shown.
    if (IsPopUp()) UIMaskMgr::GetInstance()->CancelMaskWindow();
    Exit();
}

// Binding comes first, so ListenerAdd and SetData can use what it bound. Display runs this at each
// showing, not once per load.
void BaseUIForm::Init() {
    Binding();
    ListenerAdd();
    SetData();
}

void BaseUIForm::Exit() { ListenerRemove(); }

void BaseUIForm::Display() {
    Owner().SetActive(true);
    if (IsPopUp()) UIMaskMgr::GetInstance()->SetMaskWindow(&Owner(), _CurrentUIType.UIForms_LucencyType);
    Init();
}

// Unlike Display this does not run Init, so a form that was only frozen does not add its listeners
// twice.
void BaseUIForm::Redisplay() {
    Owner().SetActive(true);
    if (IsPopUp()) UIMaskMgr::GetInstance()->SetMaskWindow(&Owner(), _CurrentUIType.UIForms_LucencyType);
}

void BaseUIForm::Freeze() { Owner().SetActive(true); }

void BaseUIForm::BindBtn(Button* btn, std::function<void()> callBack) {
    if (!btn) {
        Log::Error("{} '{}': a button to bind is missing", TypeName(), _UIName);
        return;
    }
    // The lambda keeps a plain this, so the form must live as long as the button can be clicked.
    btn->AddListener([this] { PlayBtnClickAudio(); });
    btn->AddListener(std::move(callBack));
}

void BaseUIForm::PlayBtnClickAudio() { PlayAudio(SysDefine::SYS_BUTTON_CLICK_AUDIO); }

void BaseUIForm::PlayAudio(const std::string& key) { UISound::Play(key); }

void BaseUIForm::OpenUIForm(const std::string& uiFormName, std::any data) {
    UIManager::GetInstance()->ShowUIForms(uiFormName, std::move(data));
}

void BaseUIForm::CloseUIForm() { UIManager::GetInstance()->CloseUIForms(_UIName); }

void BaseUIForm::SendMessage(const std::string& msgType, const std::string& msgName, std::any msgContent) {
    MessageCenter::SendMessage(msgType, KeyValuesUpdate(msgName, std::move(msgContent)));
}

void BaseUIForm::ReceiveMessage(const std::string& messagType, const DelMessageDelivery& handler) {
    MessageCenter::AddMsgListener(messagType, handler);
}

void BaseUIForm::RigisterButtonObjectEvent(const std::string& buttonName,
                                           EventTriggerListener::VoidDelegate delHandle) {
    // The handler is assigned, not added: a second call for the same child replaces the first.
    if (SceneObject* button = SceneNodeHelp::FindTheChildNode(&Owner(), buttonName))
        EventTriggerListener::Get(button)->onClick = std::move(delHandle);
}

void BaseUIForm::DefineType(TypeBuilder<BaseUIForm>& t) {
    t.Field("CurrentUIType", &BaseUIForm::_CurrentUIType);
    t.Call("CloseUIForm", &BaseUIForm::CloseUIForm);
    t.Call("PlayBtnClickAudio", &BaseUIForm::PlayBtnClickAudio);
}

LG_REGISTER_COMPONENT(BaseUIForm) { BaseUIForm::DefineType(t); }

}  // namespace lg
