#pragma once
// The Game scene's logic: opens the in-level screens and starts the level
// runner of the current level type; Clear ends the level and reports the
// exit to the ad facade.

#include "Engine/Core/Handle.h"
#include "Framework/Core/MonoLogicBase.h"
#include "Framework/Util/CommonConst.h"

namespace lg {

class UIGame;
class UIManager;

class LauncherGame : public MonoLogicBase {
public:
    void Binding() override {}
    void Clear() override;
    void ListenerRemove() override {}
    void ListenerAdd() override {}
    void SetData() override;

    /// The screens a level is played under, in the order they open: the
    /// top bar, the in-level screen, the fixed overlays. The level tools lay
    /// out the same ones to know where the drawer takes no press.
    static constexpr const char* kLevelForms[] = {CommonConst::UITopInfo, CommonConst::UIGame, CommonConst::UIFixed};
    /// Opens them; the in-level screen, or null (logged) when it could not be opened.
    static UIGame* OpenLevelForms(UIManager& ui);

    void SetStartGame();
    /// Starts the runner of LevelType::Basic with the in-level screen.
    void BasicLevel();

    /// The in-level screen opened by SetStartGame; none when it could not be opened.
    UIGame* GameForm() const;

private:
    Handle<UIGame> mUIGame;
};

}  // namespace lg
