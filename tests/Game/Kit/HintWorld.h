#pragma once
// A world for the hint tests: the kit's fixture root first (a fixture level
// Level_001 and test hint assets), the config tables, the screen manager for
// toasts, a camera at 100 design pixels a unit, and helpers for the hint
// manager, the level runner and the line drawer.

#include <string>

#include "Game/Drawing/LinesDrawer.h"
#include "Game/Hint/LevelTipManager.h"
#include "Game/Kit/KitWorld.h"
#include "Game/Level/BasicLevelLogic.h"

namespace lg::test {

class HintWorldTest : public KitWorldTest {
protected:
    void SetUp() override;

    /// The hint manager from a template, kept across scenes as the game keeps it.
    LevelTipManager* MakeManager(const std::string& path = "Hints/TestTipManager");
    /// The level runner on an object kept across scenes.
    BasicLevelLogic* MakeRunner();
    /// Makes the active scene the game scene (the recorder works only there).
    void EnterGameScene();
    /// The text of the toast, or "" when none is shown.
    std::string ToastText() const;
    /// Closes the toast, so the next one shows its own text (a toast already
    /// shown keeps its text).
    void DismissToast();
};

}  // namespace lg::test
