/*
 * Passes the overlay's widgets to the reward module according to the scene. Binding finds them,
 * and SetData then runs CheckEnterMMOActive, so the widgets must be bound first.
 */
#include "Game/UI/Screens/UIFixed/UIFixed.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Game/Flow/GameController.h"
#include "MMO/UI/Widgets/MMOBtns.h"
#include "MMO/UI/Widgets/MMOLevelBar.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {
namespace {
constexpr const char* kMMOBtns = "MMOBtns";
constexpr const char* kLevelBar = "MMOLevelBar";

bool InGameScene() {
    GameController* root = GameController::Instance();
    // Without a GameController this is false, so the overlay acts as it does outside a level.
    return root && root->GameSceneState() == SceneState::Game;
}
}  // namespace

void UIFixed::Binding() {
    mMMOBtns = SceneNodeHelp::GetTheChildNodeComponentScripts<MMOBtns>(&Owner(), kMMOBtns);
    // This handle is static, so the overlay bound last decides what LevelBar() returns.
    mLevelBar = SceneNodeHelp::GetTheChildNodeComponentScripts<MMOLevelBar>(&Owner(), kLevelBar);
}

void UIFixed::CheckEnterMMOActive() {
    if (InGameScene()) {
        SDKUtilityTool::MMO_SetMMOUI(mMMOBtns.Get(), mLevelBar.Get());
        return;
    }
    // The bar is hidden here and then withheld from the module by passing null. The Game branch
    // above does not activate it itself.
    if (MMOLevelBar* bar = mLevelBar.Get()) bar->Owner().SetActive(false);
    SDKUtilityTool::MMO_SetMMOUI(mMMOBtns.Get(), nullptr);
}

void UIFixed::DefineType(TypeBuilder<UIFixed>& t) { t.Base<BaseUIForm>(); }

LG_REGISTER_COMPONENT(UIFixed) { UIFixed::DefineType(t); }

}  // namespace lg
