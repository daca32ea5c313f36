#pragma once
// The base of every screen (form). A form is shown by the screen manager:
// Display shows its object and runs Init (Binding, ListenerAdd, SetData);
// Hiding hides it and runs Exit (ListenerRemove). So a screen's listeners
// exist exactly while it is on screen. A pop-up raises the modal mask while
// it is shown.

#include <any>
#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Framework/Input/EventTriggerListener.h"
#include "Framework/Messaging/MessageCenter.h"
#include "Framework/UI/UIType.h"

namespace lg {

class Button;
class SceneObject;
template <typename T>
class TypeBuilder;

class BaseUIForm : public Component {
public:
    UIType& CurrentUIType() { return _CurrentUIType; }
    const UIType& CurrentUIType() const { return _CurrentUIType; }
    const std::string& UIName() const { return _UIName; }
    void SetUIName(std::string name) { _UIName = std::move(name); }

    /// The open parameter of the latest ShowUIForms of this form.
    std::any ParamData;

    // The life of a form, in slot order.
    virtual void ListenerRemove() = 0;
    virtual void Hiding();
    virtual void Init();
    virtual void Binding() = 0;
    virtual void Exit();
    virtual void Display();
    virtual void Redisplay();
    virtual void SetData() = 0;
    virtual void Freeze();
    virtual void ListenerAdd() = 0;

    /// Adds two click listeners: the click sound, then `callBack`.
    void BindBtn(Button* btn, std::function<void()> callBack);
    void PlayBtnClickAudio();
    void PlayAudio(const std::string& key);
    void OpenUIForm(const std::string& uiFormName, std::any data = {});
    void CloseUIForm();

    /// Sends (msgName, msgContent) on the message centre under msgType.
    void SendMessage(const std::string& msgType, const std::string& msgName, std::any msgContent);
    /// Registers a handler on the message centre for messagType.
    void ReceiveMessage(const std::string& messagType, const DelMessageDelivery& handler);
    template <typename O>
    void ReceiveMessage(const std::string& messagType, O* owner, void (O::*method)(const KeyValuesUpdate&)) {
        ReceiveMessage(messagType, DelMessageDelivery::Bind(owner, method));
    }
    /// Sets the click handler of the pointer relay on the child named
    /// buttonName (a relay is added when it has none); no such child does nothing.
    void RigisterButtonObjectEvent(const std::string& buttonName, EventTriggerListener::VoidDelegate delHandle);

    static void DefineType(TypeBuilder<BaseUIForm>& t);

protected:
    bool IsPopUp() const { return _CurrentUIType.UIForms_Type == UIFormType::PopUp; }

    UIType _CurrentUIType;
    std::string _UIName;
};

}  // namespace lg
