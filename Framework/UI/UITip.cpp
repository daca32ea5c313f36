/*
 * Runs a self-closing text pop-up. Binding finds the text node once, SetData fills it on each
 * showing and starts the closing timer, and Exit stops that timer. FlyTo is the other way to
 * close: its sequence ends in CloseUIForm.
 */
#include "Framework/UI/UITip.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Framework/Util/Utilities.h"

namespace lg {
namespace {
constexpr const char* kTextNode = "Text_Tip";
constexpr const char* kCloseOperation = "CloseUIForm";
}  // namespace

void UITip::OnCreate() { _CurrentUIType.UIForms_Type = UIFormType::PopUp; }

Text* UITip::TipText() const { return Text_Tip.Get(); }

void UITip::Binding() {
    Text_Tip = SceneNodeHelp::GetTheChildNodeComponentScripts<Text>(&Owner(), kTextNode);
    if (!Text_Tip) Log::Error("UITip: no text '{}' in the form", kTextNode);
}

void UITip::SetData() {
    // Ended without completing, so a FlyTo left from an earlier showing cannot close this one.
    mySequence.Kill(false);
    if (Text* text = Text_Tip.Get()) {
        // The pointer form of any_cast gives null instead of throwing when the parameter is empty
        // or of another type; a const char* also counts as no text.
        const std::string* message = std::any_cast<std::string>(&ParamData);
        if (!message) Log::Warn("UITip: opened without a text");
        text->SetText(message ? *message : std::string());
        if (SceneObject* parent = text->Owner().Parent())
            if (auto* rt = parent->GetComponent<RectTransform>()) rt->SetAnchoredPosition({0, 0});
        if (auto* rt = text->GetRect()) rt->SetAnchoredPosition({0, 0});
    }
    // The timer is started afresh, so a tip reopened after 0.6 s still stays for its full second.
    CancelInvoke(kCloseOperation);
    Invoke(kCloseOperation, kShowSeconds);
}

void UITip::Exit() {
    BaseUIForm::Exit();
    CancelInvoke(kCloseOperation);
}

void UITip::FlyTo(Graphic& graphic) {
    mySequence.Kill(false);
    mySequence = Utilities::RiseAndFade(graphic, moveValue1, moveValue2);
    mySequence.SetOwner(this).AppendCallback([this] { CloseUIForm(); });
}

void UITip::DefineType(TypeBuilder<UITip>& t) {
    t.Base<BaseUIForm>();
    t.Field("moveValue1", &UITip::moveValue1);
    t.Field("moveValue2", &UITip::moveValue2);
}

LG_REGISTER_COMPONENT(UITip) { UITip::DefineType(t); }

}  // namespace lg
