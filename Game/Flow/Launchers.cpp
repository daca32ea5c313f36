/*
 * Decides what happens as each scene's logic starts. The start launcher requests the next scene,
 * the main launcher runs its pending hook, and the game launcher opens the screens and hands the
 * in-level one to the level runner. The level choice travels through UserInfo, not through
 * arguments.
 */
#include "Engine/Core/Log.h"
#include "Engine/Template/Register.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Data/UserInfo.h"
#include "Game/Flow/GameController.h"
#include "Game/Flow/LauncherGame.h"
#include "Game/Flow/LauncherMain.h"
#include "Game/Flow/LauncherStart.h"
#include "Game/Level/BasicLevelLogic.h"
#include "Game/UI/Screens/UIGame/UIGame.h"
#include "SDK/ADHelper.h"

namespace lg {

void LauncherStart::SetData() {
    GameController* root = GameController::Instance();
    if (!root) return;
    if (int level = GameController::StartLevel(); level > 0) {
        // Straight into a level, as if it had been picked in the level list.
        Log::Info("LauncherStart: start-up is over, on to level {}", level);
        UserInfo::SetCurLevelType(LevelType::Basic);
        LevelInfo info = UserInfo::GetLevelInfoByType(LevelType::Basic);
        // The info is read, changed in one field and written back, which keeps its other values.
        // With a start level of 7, CurSelectLv becomes 7. The record is written before the scene
        // change because LauncherGame reads the level type from it.
        info.CurSelectLv = level;
        UserInfo::SetLevelInfoByType(LevelType::Basic, info);
        root->ChangeSceneState(SceneState::Game);
        return;
    }
    Log::Info("LauncherStart: start-up is over, on to the main scene");
    root->ChangeSceneState(SceneState::Main);
}

void LauncherMain::SetData() {
    Log::Info("LauncherMain: the main scene starts");
    if (DelInitCallback) {
        // The hook is emptied before the call, so a callback that installs a new hook does not
        // have it wiped afterwards.
        auto callback = std::move(DelInitCallback);
        DelInitCallback = nullptr;
        callback();
    }
}

UIGame* LauncherGame::GameForm() const { return mUIGame.Get(); }

void LauncherGame::SetData() {
    Log::Info("LauncherGame: the game scene starts");
    SetStartGame();
}

UIGame* LauncherGame::OpenLevelForms(UIManager& ui) {
    UIGame* game = nullptr;
    for (const char* form : kLevelForms) {
        BaseUIForm* shown = ui.ShowUIForms(form);
        // Compares the text, since equal names need not share one address.
        if (std::string_view(form) == CommonConst::UIGame) game = dynamic_cast<UIGame*>(shown);
    }
    if (!game) Log::Error("LauncherGame: the in-level screen '{}' could not be opened", CommonConst::UIGame);
    return game;
}

void LauncherGame::SetStartGame() {
    // Stored first, because BasicLevel passes this handle's screen on to the runner, null
    // included.
    mUIGame = OpenLevelForms(*UIManager::GetInstance());
    if (UserInfo::CurLevelType() == LevelType::Basic) BasicLevel();
}

void LauncherGame::BasicLevel() {
    if (BasicLevelLogic* runner = BasicLevelLogic::Instance())
        runner->Init(mUIGame.Get());
    else
        Log::Error("LauncherGame: there is no level runner");
}

void LauncherGame::Clear() {
    MonoLogicBase::Clear();
    if (UserInfo::CurLevelType() == LevelType::Basic)
        if (BasicLevelLogic* runner = BasicLevelLogic::Instance()) runner->Clear();
    // The exit is reported for every level type, even when there was no runner to clear.
    ADHelper::ExitGameLauncher();
}

LG_REGISTER_COMPONENT(LauncherStart) {}
LG_REGISTER_COMPONENT(LauncherMain) {}
LG_REGISTER_COMPONENT(LauncherGame) {}

}  // namespace lg
