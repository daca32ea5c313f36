/*
 * Fits a pop-up's button to whether rewarded ads run. Binding finds the icon and label, SetData
 * arranges them, and the click asks the SDK again, so it follows the state at that moment.
 */
#include "Game/UI/Screens/Currency/UIBuyKey.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Game/Data/UserInfo.h"
#include "SDK/ADHelper.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {

void UIBuyKey::OnCreate() { _CurrentUIType.UIForms_Type = UIFormType::PopUp; }

void UIBuyKey::Binding() {
    mAdIcon = SceneNodeHelp::FindTheChildNode(&Owner(), kAdIconNode);
    mLabel = SceneNodeHelp::GetTheChildNodeComponentScripts<RectTransform>(&Owner(), kLabelNode);
    // Recorded once, because SetData may move the label to 0. With a label at 40, a second Binding
    // after that would otherwise store 0 and lose the place beside the icon.
    if (RectTransform* label = mLabel.Get(); label && !mLabelPlaceTaken) {
        mLabelBesideIconX = label->AnchoredPosition().x;
        mLabelPlaceTaken = true;
    }
}

void UIBuyKey::SetData() {
    const bool ad = SDKUtilityTool::RunsRewardedAds();
    if (SceneObject* icon = mAdIcon.Get()) icon->SetActive(ad);
    if (RectTransform* label = mLabel.Get()) label->SetAnchoredPosition({ad ? mLabelBesideIconX : 0.0f, label->AnchoredPosition().y});
}

void UIBuyKey::OnADGetKeyClick() {
    // Captures nothing from the form, so the grant does not depend on the pop-up still being there
    // when the ad ends.
    auto grant = [] { UserInfo::AddKey(1); };
    if (SDKUtilityTool::RunsRewardedAds()) ADHelper::PlayRV(ORVRVPositionName::RV_Get_Gems, grant);
    else grant();
}

void UIBuyKey::DefineType(TypeBuilder<UIBuyKey>& t) {
    t.Base<BaseUIForm>();
    t.Call("OnADGetKeyClick", &UIBuyKey::OnADGetKeyClick);
    t.Call("CloseUI", &UIBuyKey::CloseUI);
}

LG_REGISTER_COMPONENT(UIBuyKey) { UIBuyKey::DefineType(t); }

}  // namespace lg
