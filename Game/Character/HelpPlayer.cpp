/*
 * Dresses a character and switches its pose on game events. OnCreate finds the ModelCtrl and lets
 * CheckDefaultModel vet the template's model; that leads into SetSkin, which replaces the model
 * and hands the new one to ModelCtrl. Only then are the win and fail listeners added, so a pose
 * change from an event comes after the first skin is set up. The handlers match the event's text
 * against the figure's tags.
 */
#include "Game/Character/HelpPlayer.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Template/Register.h"
#include "Framework/Config/BlankText.h"
#include "Framework/Config/SheetGenCommonFunc.h"
#include "Framework/Util/LogTool.h"
#include "Game/Character/FigureTags.h"
#include "Game/Character/SkinModels.h"
#include "Game/Data/UserInfo.h"

namespace lg {
namespace {

/// Every occurrence of `marker` in `text` replaced by the blank text.
std::string WithoutMarker(std::string text, std::string_view marker) {
    // An empty marker would be found at position 0 for ever, so it ends the loop at once.
    for (size_t at; !marker.empty() && (at = text.find(marker)) != std::string::npos;)
        text.replace(at, marker.size(), kBlankText);
    return text;
}


}  // namespace

void HelpPlayer::OnCreate() {
    SceneObject* holder = Owner().FindChild(kModelCtrlChild);
    modelCtrl = holder ? holder->GetComponent<ModelCtrl>() : nullptr;
    if (!modelCtrl) {
        Log::Error("HelpPlayer on '{}': no ModelCtrl on a child '{}'", Owner().Path(),
                   kModelCtrlChild);
    } else {
        CheckDefaultModel();
    }
    EventUtil::AddListener(GameEventID::GameWin, this, &HelpPlayer::OnWinTrigger);
    EventUtil::AddListener(GameEventID::FailTrigger, this, &HelpPlayer::OnFailTrigger);
    mListening = true;
}

void HelpPlayer::OnDestroy() {
    // Removal pairs with the registration in OnCreate; the flag keeps it from running without one
    // or twice.
    if (!mListening) return;
    EventUtil::RemoveListener(GameEventID::GameWin, this, &HelpPlayer::OnWinTrigger);
    EventUtil::RemoveListener(GameEventID::FailTrigger, this, &HelpPlayer::OnFailTrigger);
    mListening = false;
}

void HelpPlayer::CheckDefaultModel() {
    SceneObject& holder = modelCtrl->Owner();
    if (holder.ChildCount() != 1) {
        Log::Error("HelpPlayer on '{}': '{}' must hold one default skin model, it holds {}",
                   Owner().Path(), holder.Name(), holder.ChildCount());
        return;
    }
    skinModel = holder.Child(0);
    const std::string& name = skinModel->Name();
    std::optional<int> id;
    if (name.find(kSkinMarker) != std::string::npos) id = SheetGenCommonFunc::TryParseInt(WithoutMarker(name, kSkinMarker));
    // The optional keeps a failed parse apart from skin id 0, which is a valid id.
    if (!id) {
        Log::Error("HelpPlayer on '{}': default model '{}' is not named '{}<id>'; it stays",
                   Owner().Path(), name, kSkinMarker);
        return;
    }
    skinId = *id;
    // The parsed id only proves the name: SetSkin overwrites skinId with the worn skin, so a
    // default of "Skin_0" ends as 1 when skin 1 is worn.
    SetSkin(skinId);
}

void HelpPlayer::SetSkin(int /*id*/) {
    if (!modelCtrl) return;
    skinId = UserInfo::CurSkinID();
    if (SceneObject* old = skinModel.Get()) Destroy(old);
    // Cleared before the load, so a failed load leaves no handle to the destroyed model.
    skinModel = nullptr;
    SceneObject* model = SkinModels::LoadModelSkin(skinId);
    if (model) {
        model->SetParent(&modelCtrl->Owner(), false);
        Transform& t = model->GetTransform();
        // The template root's own offset, turn and scale are dropped, so the model sits exactly on
        // its holder.
        t.SetLocalPosition({0, 0});
        t.SetLocalRotation(0);
        t.SetLocalScale(1.0f);
        skinModel = model;
    }
    modelCtrl->Init(model, ModelStateType::idle);
}

void HelpPlayer::OnChangeSkin(const EventArg&) { SetSkin(skinId); }

void HelpPlayer::ShowPose(ModelStateType state) {
    if (modelCtrl) modelCtrl->SetState(state);
}

void HelpPlayer::OnWinTrigger(const EventArg& payload) {
    const std::string text = EventArgAs<std::string>(payload);
    if (!TagConcerns(WinStringTag, text)) return;
    LogTool::Log("HelpPlayer '{}': the win concerns me ('{}'), victory", Owner().Name(), text);
    ShowPose(ModelStateType::victory);
}

void HelpPlayer::OnFailTrigger(const EventArg& payload) {
    const std::string text = EventArgAs<std::string>(payload);
    if (!TagConcerns(FailStringTag, text)) return;
    LogTool::Log("HelpPlayer '{}': fail zone '{}' concerns me, die", Owner().Name(), text);
    ShowPose(ModelStateType::die);
}

LG_REGISTER_COMPONENT(HelpPlayer) {
    t.Field("WinStringTag", &HelpPlayer::WinStringTag);
    t.Field("FailStringTag", &HelpPlayer::FailStringTag);
    t.Call("SetSkin", &HelpPlayer::SetSkin);
    // The cast picks the overload without a payload; the bare name would be ambiguous.
    t.Call("OnChangeSkin", static_cast<void (HelpPlayer::*)()>(&HelpPlayer::OnChangeSkin));
}

}  // namespace lg
