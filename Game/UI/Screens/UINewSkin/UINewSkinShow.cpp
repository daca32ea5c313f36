/*
 * Shows one skin and gives it to the player after a rewarded ad. Binding finds the child nodes and
 * reads the skin id from ParamData; SetData needs both to build the 3D preview, write the name and
 * decide whether the ad button appears. Both buttons lead to NextLevelRoad, but the ad button gets
 * there only from the ad's callback. ListenerRemove destroys the preview as well as unbinding the
 * buttons, so it is part of the clean-up.
 */
#include "Game/UI/Screens/UINewSkin/UINewSkinShow.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Template/Register.h"
#include "Engine/Template/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Game/Data/UserInfo.h"
#include "Game/Skins/SkinShow3D.h"
#include "Game/Skins/SkinTable.h"
#include "Game/Skins/SkinTexts.h"
#include "Game/UI/Screens/UIWin/NextLevelRoad.h"
#include "SDK/ADHelper.h"

namespace lg {
namespace {
constexpr const char* kNameNode = "SkinNameText";
constexpr const char* kNextNode = "NextButton";
constexpr const char* kAdNode = "AdGetSkinButton";
constexpr const char* kPreviewNode = "PreviewArea";
}  // namespace

void UINewSkinShow::Binding() {
    SceneObject* root = &Owner();
    mSkinNameText = SceneNodeHelp::GetTheChildNodeComponentScripts<Text>(root, kNameNode);
    mNextButton = SceneNodeHelp::GetTheChildNodeComponentScripts<Button>(root, kNextNode);
    mAdGetSkinButton = SceneNodeHelp::GetTheChildNodeComponentScripts<Button>(root, kAdNode);
    mPreviewArea = SceneNodeHelp::FindTheChildNode(root, kPreviewNode);
    if (!mSkinNameText || !mNextButton || !mAdGetSkinButton || !mPreviewArea)
        Log::Error("UINewSkinShow: a child is missing ({}, {}, {}, {})", kNameNode, kNextNode, kAdNode, kPreviewNode);
    // The pointer form of any_cast gives null instead of throwing when ParamData is empty or holds
    // another type. The match is exact: an int is accepted, a long or a string is not, and the id
    // becomes -1.
    const int* id = std::any_cast<int>(&ParamData);
    if (!id) Log::Error("UINewSkinShow: opened without a skin id");
    mSkinID = id ? *id : -1;
}

void UINewSkinShow::ListenerAdd() {
    BindBtn(mNextButton.Get(), [this] { OnNextClick(); });
    BindBtn(mAdGetSkinButton.Get(), [this] { OnADGetSkinClick(); });
}

void UINewSkinShow::ListenerRemove() {
    if (Button* b = mNextButton.Get()) b->RemoveAllListeners();
    if (Button* b = mAdGetSkinButton.Get()) b->RemoveAllListeners();
    if (SkinShow3D* show = mSkinShow3D.Get()) Destroy(&show->Owner());
    // Emptied so that Preview() gives null instead of an object that is being destroyed.
    mSkinShow3D.Reset();
}

// The row copied into cfg is dropped; only whether the table has the id matters.
bool UINewSkinShow::IsKnownSkin() const {
    SkinInfoData cfg;
    return PlayerSkinTable().GetSkinCfg(mSkinID, cfg);
}

void UINewSkinShow::SetData() {
    std::string error;
    auto preview = Resources::Load<Template>(SkinShow3D::kTemplatePath, &error);
    SceneObject* made = preview ? preview->Instantiate(mPreviewArea.Get()) : nullptr;
    if (!made) Log::Error("UINewSkinShow: the skin preview cannot be made: {}", error);
    // If the preview or its component is missing, the handle stays empty and the block below is
    // skipped, but the name and the ad button are still set.
    mSkinShow3D = made ? made->GetComponent<SkinShow3D>() : nullptr;
    if (SkinShow3D* show = mSkinShow3D.Get()) {
        show->Init();
        show->SetData(mSkinID, ModelStateType::victory);
    }
    if (Text* t = mSkinNameText.Get()) t->SetText(SkinTexts::Name(mSkinID));
    bool known = IsKnownSkin();
    if (!known) Log::Error("UINewSkinShow: the skin table has no skin {}; it is not offered", mSkinID);
    // Only the ad button depends on the table. The next button is left alone, so the player can
    // still leave the screen.
    if (Button* b = mAdGetSkinButton.Get()) b->Owner().SetActive(known);
}

void UINewSkinShow::OnADGetSkinClick() {
    Handle<UINewSkinShow> self(this);
    // Remembers the skin on offer at the tap. If that was 5 and the screen offers 6 when the
    // callback runs, neither is given.
    int skinID = mSkinID;
    ADHelper::PlayRV(ORVRVPositionName::RV_Get_Skin, [self, skinID] {
        UINewSkinShow* screen = self.Get();
        // The result may come after the screen has closed or offers another skin.
        if (!screen || !screen->Owner().ActiveInHierarchy() || screen->mSkinID != skinID) return;
        if (!screen->IsKnownSkin()) {
            Log::Error("UINewSkinShow: skin {} is not in the skin table and is not worn", skinID);
            return;
        }
        // The skin is recorded before the screen closes, so the gain does not depend on the steps
        // that follow.
        UserInfo::SetCurSkinID(skinID);
        UserInfo::AddAcquiredSkinList(skinID);
        screen->CloseUIForm();
        ADHelper::ShowTip(SkinTexts::kUnlockTip);
        screen->Next2Lv();
    });
}

void UINewSkinShow::OnNextClick() {
    CloseUIForm();
    NextLevelRoad::NextAfterInterstitial();
}

void UINewSkinShow::Next2Lv() { NextLevelRoad::Next2Lv(); }

void UINewSkinShow::DefineType(TypeBuilder<UINewSkinShow>& t) { t.Base<BaseUIForm>(); }

LG_REGISTER_COMPONENT(UINewSkinShow) { UINewSkinShow::DefineType(t); }

}  // namespace lg
