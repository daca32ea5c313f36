/*
 * Wires the four buttons of the main screen to their actions. Binding looks the buttons up by node
 * name, and ListenerAdd and ListenerRemove work through the handles it fills, so it has to run
 * first. Start changes the game state directly, while the other three open a form by its name.
 */
#include "Game/UI/Screens/UIMain/UIMain.h"

#include "Engine/Input/InputSystem.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Button.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Game/Data/UserInfo.h"
#include "Game/Flow/GameController.h"
#include "Framework/Util/CommonConst.h"

namespace lg {
namespace {
constexpr const char* kSettingButton = "Button_Setting";
constexpr const char* kStartButton = "Button_Start";
constexpr const char* kLevelListButton = "Button_LevelList";
constexpr const char* kSkinButton = "Button_Skin";

// An empty handle is skipped, so this also works for a button that was not found, and calling it
// twice does no harm.
void Unbind(const Handle<Button>& button) {
    if (Button* b = button.Get()) b->RemoveAllListeners();
}
}  // namespace

void UIMain::Binding() {
    SceneObject* root = &Owner();
    mSettingButton = SceneNodeHelp::GetTheChildNodeComponentScripts<Button>(root, kSettingButton);
    mStartButton = SceneNodeHelp::GetTheChildNodeComponentScripts<Button>(root, kStartButton);
    mLevelListButton = SceneNodeHelp::GetTheChildNodeComponentScripts<Button>(root, kLevelListButton);
    mSkinButton = SceneNodeHelp::GetTheChildNodeComponentScripts<Button>(root, kSkinButton);
}

// The handlers hold a bare this, so ListenerRemove has to detach them before the screen goes away.
void UIMain::ListenerAdd() {
    BindBtn(mStartButton.Get(), [this] { OnStartGameClick(); });
    BindBtn(mLevelListButton.Get(), [this] { OnBasicLevelClick(); });
    BindBtn(mSettingButton.Get(), [this] { OnSettingClick(); });
    BindBtn(mSkinButton.Get(), [this] { OnSkinClick(); });
}

void UIMain::ListenerRemove() {
    Unbind(mStartButton);
    Unbind(mLevelListButton);
    Unbind(mSettingButton);
    Unbind(mSkinButton);
}

void UIMain::OnStartGameClick() {
    // Set before the state change, so the game starts with the Basic type even if another one was
    // current.
    UserInfo::SetCurLevelType(LevelType::Basic);
    if (GameController* root = GameController::Instance()) root->ChangeSceneState(SceneState::Game);
}

void UIMain::OnBasicLevelClick() { OpenUIForm(CommonConst::UIBasicLevelList); }

void UIMain::OnSettingClick() { OpenUIForm(CommonConst::UISetting); }

void UIMain::OnSkinClick() { OpenUIForm(CommonConst::UISkin); }

// The two keys are tested separately: if both register in one frame, 1000 is added and then taken
// away again.
void UIMain::OnUpdate() {
    if (Input::KeyDown(Key::O)) UserInfo::AddKey(kDebugKeyStep);
    if (Input::KeyDown(Key::P)) UserInfo::AddKey(-kDebugKeyStep);
}

void UIMain::DefineType(TypeBuilder<UIMain>& t) { t.Base<BaseUIForm>(); }

LG_REGISTER_COMPONENT(UIMain) { UIMain::DefineType(t); }

}  // namespace lg
