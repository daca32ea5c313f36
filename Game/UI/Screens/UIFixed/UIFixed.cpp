#include "Game/UI/Screens/UIFixed/UIFixed.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Game/Flow/GameController.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {
namespace {
constexpr const char* kMMOBtns = "MMOBtns";
constexpr const char* kLevelBar = "MMOLevelBar";

bool InGameScene() {
    GameController* root = GameController::Instance();
    return root && root->GameSceneState() == SceneState::Game;
}
}  // namespace

void UIFixed::Binding() {
    mMMOBtns = SceneNodeHelp::FindTheChildNode(&Owner(), kMMOBtns);
    mLevelBar = SceneNodeHelp::FindTheChildNode(&Owner(), kLevelBar);
}

void UIFixed::CheckEnterMMOActive() {
    if (InGameScene()) {
        SDKUtilityTool::MMO_SetMMOUI(mMMOBtns.Get(), mLevelBar.Get());
        return;
    }
    if (SceneObject* bar = mLevelBar.Get()) bar->SetActive(false);
    SDKUtilityTool::MMO_SetMMOUI(mMMOBtns.Get(), nullptr);
}

void UIFixed::DefineType(TypeBuilder<UIFixed>& t) { t.Base<BaseUIForm>(); }

LG_REGISTER_COMPONENT(UIFixed) { UIFixed::DefineType(t); }

}  // namespace lg
