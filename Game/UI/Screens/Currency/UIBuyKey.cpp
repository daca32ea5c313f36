#include "Game/UI/Screens/Currency/UIBuyKey.h"

#include "Engine/Template/Register.h"
#include "Game/Data/UserInfo.h"

namespace lg {

void UIBuyKey::OnCreate() { _CurrentUIType.UIForms_Type = UIFormType::PopUp; }

void UIBuyKey::OnADGetKeyClick() { UserInfo::AddKey(1); }

void UIBuyKey::DefineType(TypeBuilder<UIBuyKey>& t) {
    t.Base<BaseUIForm>();
    t.Call("OnADGetKeyClick", &UIBuyKey::OnADGetKeyClick);
    t.Call("CloseUI", &UIBuyKey::CloseUI);
}

LG_REGISTER_COMPONENT(UIBuyKey) { UIBuyKey::DefineType(t); }

}  // namespace lg
