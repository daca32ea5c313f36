#pragma once
// The menu screens on the real canvas and the shipped texts, in a fresh
// world with a fresh data folder: a new player unless a test changes the
// record first. Clicks go through the real input path; click sounds are
// counted; a software device can draw the screens for a picture.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/UIDriver.h"
#include "Framework/UI/UIManager.h"
#include "support/RenderFixture.h"

namespace lg::test {

class MenuFixture : public RenderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The screen's object is shown in the hierarchy.
    bool Shown(const char* screen) const;
    /// Opens a screen through the screen manager and lets it lay out.
    BaseUIForm* Open(const char* screen);
    /// Taps the object at `path` under the canvas ("Normal/UIMain/Button_Start").
    bool Tap(const std::string& path);
    /// Runs frames for `seconds` of game time.
    void Wait(float seconds);
    /// Saves the current picture under tests/output and returns whether it worked.
    bool SaveShot(const std::string& name);
    /// Uses `tag` as the system language ("en", "zh_CN") for the texts shown from now on.
    static void UseLanguage(const std::string& tag);

    UIManager* ui = nullptr;
    std::unique_ptr<UIDriver> driver;
    std::vector<std::string> sounds;  // click sounds, in order

private:
    std::filesystem::path mDataDir;
};

}  // namespace lg::test
