/*
 * Pairs the Main scene with its launcher, held by handle; work happens on entry and exit only, and
 * the update and check hooks do nothing.
 */
#pragma once
// The Main scene state: drives LauncherMain.

#include "Engine/Core/Handle.h"
#include "Framework/Core/FSMState.h"
#include "Game/Flow/LauncherMain.h"

namespace lg {

class MainState : public FSMState {
public:
    MainState(FSMSystem& fsm, LauncherMain* launcher) : FSMState(fsm), mLauncherMain(launcher) {}

    void OnEnter() override;
    void UpdateAction() override {}
    void UpdateCheck() override {}
    void OnExit() override;

private:
    Handle<LauncherMain> mLauncherMain;
};

}  // namespace lg
