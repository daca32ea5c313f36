#pragma once
// The game started headless from its first scene, as a player starts it, in
// a fresh data folder: start-up hands over to the Main scene, which shows the
// top bar, the main screen and the fixed overlay. A test may change the
// player record before StartGame. Taps go through the real input path; click
// sounds are counted; a software device draws the screens for a picture.

#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/UIDriver.h"
#include "Framework/UI/UIManager.h"
#include "Game/Flow/SceneState.h"
#include "support/FreshDataDir.h"
#include "support/RenderFixture.h"

namespace lg::test {

class MenuFixture : public RenderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Loads the first scene and runs until the Main scene's screens are up
    /// and the fade has cleared; false when that does not happen.
    bool StartGame();
    /// The application root's scene state (Start when there is no root).
    SceneState CurrentScene() const;
    /// Runs until the root has finished a scene change to `state`; false when it does not come.
    bool WaitForScene(SceneState state);

    /// The screen's object is shown in the hierarchy.
    bool Shown(const char* screen) const;
    /// Opens a screen through the screen manager and lets it lay out.
    BaseUIForm* Open(const char* screen);
    /// Taps the object at `path` under the canvas ("Normal/UIMain/Button_Start").
    bool Tap(const std::string& path);
    /// Runs frames for `seconds` of game time.
    void Wait(float seconds);
    /// Saves the current picture under tests/output; false (a failure) when it cannot.
    bool SaveShot(const std::string& name);
    /// Uses `tag` as the system language ("en", "zh_CN") for the texts shown from now on.
    static void UseLanguage(const std::string& tag);

    UIManager* ui = nullptr;
    std::unique_ptr<UIDriver> driver;
    std::vector<std::string> sounds;  // click sounds, in order

private:
    FreshDataDir mData;
};

}  // namespace lg::test
