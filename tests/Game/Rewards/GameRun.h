#pragma once
// The real game started headless for the reward screens' tests: the Start
// scene's root runs its start-up, the Main scene comes up, and a basic level
// can be entered. Saved state lives in a fresh folder per test; the offline
// SDK answers the ads (rewarded ads fail unless a test makes one pay).

#include <memory>
#include <string>

#include "Engine/Core/World.h"
#include "Engine/UI/UIDriver.h"
#include "support/TempDataDir.h"

namespace lg {
class GameController;
class UIManager;
}  // namespace lg

namespace lg::test {

class GameRunTest : public TempDataDirTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void Step(int frames = 1);
    /// Steps until `done` holds, at most `limit` frames; false when it never did.
    template <typename F>
    bool StepUntil(F done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    /// Start-up to the Main scene.
    void StartGame();
    /// From Main into the Game scene at the current basic level.
    void EnterLevel();
    /// The screen of that name when it is shown, else null.
    template <typename T>
    T* Shown(const std::string& name) const;
    bool IsShown(const std::string& name) const;
    bool Click(const std::string& pathUnderCanvas) { return mDriver->Click("Canvas/" + pathUnderCanvas); }

    GameController& Root() const;
    UIManager& UI() const;
    World& GetWorld() { return *mWorld; }

    std::unique_ptr<World> mWorld;
    std::unique_ptr<UIDriver> mDriver;
};

}  // namespace lg::test

#include "Framework/UI/UIManager.h"

template <typename T>
T* lg::test::GameRunTest::Shown(const std::string& name) const {
    return UI().IsShown(name) ? UI().GetForm<T>(name) : nullptr;
}
