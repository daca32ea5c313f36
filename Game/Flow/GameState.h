/*
 * Reaches its launcher through a handle that is looked up on entry and exit; the update and check
 * hooks are empty, so no transition starts there.
 */
#pragma once
// The Game scene state: drives LauncherGame.

#include "Engine/Core/Handle.h"
#include "Framework/Core/FSMState.h"
#include "Game/Flow/LauncherGame.h"

namespace lg {

class GameState : public FSMState {
public:
    GameState(FSMSystem& fsm, LauncherGame* launcher) : FSMState(fsm), mLauncherGame(launcher) {}

    void OnEnter() override;
    void UpdateAction() override {}
    void UpdateCheck() override {}
    void OnExit() override;

private:
    Handle<LauncherGame> mLauncherGame;
};

}  // namespace lg
