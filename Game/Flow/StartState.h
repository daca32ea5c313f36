/*
 * Connects a LauncherStart to the state machine through the enter and exit hooks alone; the two
 * update hooks do nothing, so no transition is decided here.
 */
#pragma once
// The Start scene state: drives LauncherStart.

#include "Engine/Core/Handle.h"
#include "Framework/Core/FSMState.h"
#include "Game/Flow/LauncherStart.h"

namespace lg {

class StartState : public FSMState {
public:
    StartState(FSMSystem& fsm, LauncherStart* launcher) : FSMState(fsm), mLauncherStart(launcher) {}

    void OnEnter() override;
    void UpdateAction() override {}
    void UpdateCheck() override {}
    void OnExit() override;

private:
    Handle<LauncherStart> mLauncherStart;
};

}  // namespace lg
