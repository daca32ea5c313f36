#pragma once
// The Game scene's logic: opens the in-level screens and starts the level
// runner of the current level type; Clear ends the level and reports the
// exit to the ad facade.

#include "Engine/Core/Handle.h"
#include "Framework/Core/MonoLogicBase.h"

namespace lg {

class UIGame;

class LauncherGame : public MonoLogicBase {
public:
    void Binding() override {}
    void Clear() override;
    void ListenerRemove() override {}
    void ListenerAdd() override {}
    void SetData() override;

    void SetStartGame();
    /// Starts the runner of LevelType::Basic with the in-level screen.
    void BasicLevel();

    /// The in-level screen opened by SetStartGame; none when it could not be opened.
    UIGame* GameForm() const;

private:
    Handle<UIGame> mUIGame;
};

}  // namespace lg
