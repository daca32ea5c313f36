/*
 * Runs the skin screen: it finds its child nodes, builds the preview and fills the list at each
 * opening, then answers SelectSkin messages by updating the texts, the model and the cells. Cells
 * reach the screen only through that event. Binding has to run before ListenerAdd and SetData,
 * which use the handles it finds.
 */
#include "Game/UI/Screens/UISkin/UISkin.h"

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
#include "Game/Skins/SkinShowInfo.h"
#include "Game/UI/Screens/UISkin/UISkinList.h"

namespace lg {
namespace {
constexpr const char* kListNode = "SkinList";
constexpr const char* kBackNode = "BackButton";
constexpr const char* kAboutNode = "SkinAboutText";
constexpr const char* kNameNode = "SkinNameText";
constexpr const char* kPreviewNode = "PreviewArea";
}  // namespace

void UISkin::Binding() {
    SceneObject* root = &Owner();
    mSkinList = SceneNodeHelp::GetTheChildNodeComponentScripts<UISkinList>(root, kListNode);
    mBackButton = SceneNodeHelp::GetTheChildNodeComponentScripts<Button>(root, kBackNode);
    mSkinAboutText = SceneNodeHelp::GetTheChildNodeComponentScripts<Text>(root, kAboutNode);
    mSkinNameText = SceneNodeHelp::GetTheChildNodeComponentScripts<Text>(root, kNameNode);
    mPreviewArea = SceneNodeHelp::FindTheChildNode(root, kPreviewNode);
    if (!mSkinList || !mBackButton || !mSkinAboutText || !mSkinNameText || !mPreviewArea)
        Log::Error("UISkin: a child is missing ({}, {}, {}, {}, {})", kListNode, kBackNode, kAboutNode, kNameNode,
                   kPreviewNode);
}

void UISkin::ListenerAdd() {
    BindBtn(mBackButton.Get(), [this] { OnBackHomeClick(); });
    EventUtil::AddListener(GameEventID::SelectSkin, this, &UISkin::OnSelectSkin);
}

void UISkin::ListenerRemove() {
    EventUtil::RemoveListener(GameEventID::SelectSkin, this, &UISkin::OnSelectSkin);
    if (Button* b = mBackButton.Get()) b->RemoveAllListeners();
    // This only makes the list forget its cells. The cell objects stay under their pages and are
    // picked up again by the next Init.
    if (UISkinList* list = mSkinList.Get()) list->Clear();
}

void UISkin::SetData() {
    // Any earlier preview goes first, so filling the screen twice without an Exit between does not
    // leave two of them.
    DestroyPreview();
    std::string error;
    auto preview = Resources::Load<Template>(SkinShow3D::kTemplatePath, &error);
    SceneObject* made = preview ? preview->Instantiate(mPreviewArea.Get()) : nullptr;
    if (!made) Log::Error("UISkin: the skin preview cannot be made: {}", error);
    mSkinShow3D = made ? made->GetComponent<SkinShow3D>() : nullptr;
    if (SkinShow3D* show = mSkinShow3D.Get()) {
        show->Init();
        // The model is set here directly, so the preview shows the worn skin even when no cell
        // announces it.
        ChangeSkinModel(UserInfo::CurSkinID());
    }
    // The list comes after the preview because filling the worn skin's cell sends SelectSkin, and
    // the handler passes that skin on to the preview.
    if (UISkinList* list = mSkinList.Get()) list->Init();
}

void UISkin::Exit() {
    BaseUIForm::Exit();
    DestroyPreview();
}

void UISkin::DestroyPreview() {
    // The whole preview object is destroyed, not just its component. With the handle reset,
    // ChangeSkinModel does nothing until the next preview is made.
    if (SkinShow3D* show = mSkinShow3D.Get()) Destroy(&show->Owner());
    mSkinShow3D.Reset();
}

void UISkin::OnSelectSkin(const EventArg& obj) {
    // A message that carries another type gives null here and is ignored.
    const SkinShowInfo* info = std::any_cast<SkinShowInfo>(&obj);
    if (!info) return;
    if (Text* t = mSkinNameText.Get()) t->SetText(info->mName);
    if (Text* t = mSkinAboutText.Get()) t->SetText(info->mAbout);
    ChangeSkinModel(info->mSkinID);
    // All cells are refreshed because wearing a skin changes two of them: the old one loses its
    // marks and the new one gains them.
    if (UISkinList* list = mSkinList.Get()) list->RefreshState();
}

void UISkin::ChangeSkinModel(int skinId) {
    if (SkinShow3D* show = mSkinShow3D.Get()) show->SetData(skinId, ModelStateType::idle);
}

void UISkin::OnBackHomeClick() { CloseUIForm(); }

void UISkin::DefineType(TypeBuilder<UISkin>& t) { t.Base<BaseUIForm>(); }

LG_REGISTER_COMPONENT(UISkin) { UISkin::DefineType(t); }

}  // namespace lg
