/*
 * Entry and exit work of the three scene states. Main and Game start their music before their
 * launcher, and on exit close all screens before clearing it. A launcher that is missing is
 * skipped, so the state change itself still goes through.
 */
#include "Engine/Core/Log.h"
#include "Framework/Audio/AudioManager.h"
#include "Framework/Audio/SoundName.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Flow/GameState.h"
#include "Game/Flow/MainState.h"
#include "Game/Flow/StartState.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {

void StartState::OnEnter() {
    Log::Info("StartState: enter");
    if (LauncherStart* launcher = mLauncherStart.Get()) launcher->Init();
}

void StartState::OnExit() {
    if (LauncherStart* launcher = mLauncherStart.Get()) launcher->Clear();
}

void MainState::OnEnter() {
    Log::Info("MainState: enter");
    AudioManager::PlayBackground(SoundName::kMainMusic);
    UIManager* ui = UIManager::GetInstance();
    // The screens are requested before the launcher starts, so its logic runs after them.
    ui->ShowUIForms(CommonConst::UITopInfo);
    ui->ShowUIForms(CommonConst::UIMain);
    ui->ShowUIForms(CommonConst::UIFixed);
    if (LauncherMain* launcher = mLauncherMain.Get()) launcher->Init();
    SDKUtilityTool::ShowBanner(true, ORVBannerAlign::BannerCenterBottomAlign);
    SDKUtilityTool::MMO_StartGame();
}

void MainState::OnExit() {
    UIManager::GetInstance()->CloseAllUIForms();
    if (LauncherMain* launcher = mLauncherMain.Get()) launcher->Clear();
}

void GameState::OnEnter() {
    Log::Info("GameState: enter");
    AudioManager::PlayBackground(SoundName::kLevelMusic);
    // No screens are opened here, unlike in MainState: LauncherGame opens its own because it needs
    // the in-level one for the runner.
    if (LauncherGame* launcher = mLauncherGame.Get()) launcher->Init();
}

void GameState::OnExit() {
    UIManager::GetInstance()->CloseAllUIForms();
    if (LauncherGame* launcher = mLauncherGame.Get()) launcher->Clear();
}

}  // namespace lg
