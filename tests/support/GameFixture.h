#pragma once
// The whole game headless, through its real start-up: the Start scene, the
// SDK facade's start-up, the config tables, the screens, then Main. Tests
// change to Game, step until an event, a verdict or a scene, click buttons
// by path and read labels.
//
// Resources: the game fixture root (tests/fixtures/Game: small levels for
// the first Level rows) is searched first, then the game's own resources;
// a suite can put more roots in front with ExtraRoots(). The player's data
// lives in a fresh folder per test.
//
//   class MyTest : public GameTest {};
//   TEST_F(MyTest, Wins) {
//       EnterLevel(3);
//       DrawStroke(...);
//       EXPECT_EQ(StepUntilVerdict(), GameEventID::GameWin);
//   }

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/World.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Core/GameEventID.h"
#include "Game/Flow/SceneState.h"
#include "support/SdkStandIn.h"
#include "support/TempDataDir.h"

namespace lg {
class BasicLevelLogic;
class GameController;
class RenderDevice;
class UIGame;
}  // namespace lg

namespace lg::test {

/// The folder of the game's fixture levels.
std::string GameFixtureRoot();

/// Clears the game's process-wide state (the event bus, the SDK front and its
/// stand-in, the level order, the start level, ...) so one game run hands
/// nothing to the next.
void ResetGameStatics();

class GameTest : public TempDataDirTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Puts the SDK layer's outside world in place before start-up: by
    /// default the stand-in (SdkStandIn: nothing to show, everything recorded).
    virtual void InstallSdk() { SdkStandIn::Install(); }
    SdkStandIn& Sdk() { return SdkStandIn::Current(); }

    /// Roots searched before the game fixture root.
    virtual std::vector<std::string> ExtraRoots() const { return {}; }
    /// Whether SetUp runs the start-up through to the main scene (else it
    /// only loads the Start scene; StartGame() does the rest).
    virtual bool StartsGame() const { return true; }

    /// Loads the Start scene and steps until Main is shown; false if it never is.
    bool StartGame();
    /// The game anew in the same data folder, as the next process would find
    /// it: a new world, the process-wide state and the resource cache
    /// cleared, the saved files read again. Then StartGame().
    bool Relaunch();

    World& GetWorld() { return *mWorld; }
    GameController& Root();
    BasicLevelLogic& Runner();
    /// The in-level screen, when it is loaded.
    UIGame* GameForm();
    UIDriver& UI();

    void Step(int frames = 1);
    /// Steps until `done` holds (checked after each frame); false after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);
    /// Steps until the event is sent on the bus; false after `maxFrames`.
    bool StepUntilEvent(GameEventID id, int maxFrames = 600);
    /// The first of GameWin and GameFail sent within `maxFrames`, else none.
    std::optional<GameEventID> StepUntilVerdict(int maxFrames = 900);
    /// Steps until the scene change is over, the state is `state` and the fade has closed.
    bool StepUntilScene(SceneState state, int maxFrames = 300);

    /// Plays Basic level `level` from the main scene: sets it as the current
    /// level and changes to Game; false when the game scene is not reached.
    bool EnterLevel(int level);

    /// Draws one stroke through world waypoints with the real input path and
    /// steps until the pointer is released.
    void DrawStroke(const std::vector<Vec2>& waypoints, int framesPerLeg = 6);

    /// Taps the object at a path from a scene root ("Canvas/Normal/UIGame/Btn_Back").
    bool Click(const std::string& path);
    /// The text of the Text at a path; empty when there is none.
    std::string Label(const std::string& path);
    /// The in-level screen's child at `child` ("Btn_Back").
    static std::string GamePath(const std::string& child);

    /// Draws the current frame into a software device of the design size.
    bool SaveScreenshot(const std::string& file);

    /// Events seen on the bus since SetUp, in order.
    std::vector<GameEventID> mEvents;

private:
    /// A fresh world and process-wide state over the data folder as it is.
    void NewWorld();

    std::unique_ptr<World> mWorld;
    std::unique_ptr<UIDriver> mUI;
    std::unique_ptr<RenderDevice> mDevice;
};

}  // namespace lg::test
