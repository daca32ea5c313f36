#pragma once
// The whole game for a benchmark, through its real start-up (Start, Main,
// then the Game scene with the in-level screen), on a headless platform or
// a window. Chosen level templates are copied into a scratch resource root
// as Level_001, Level_002, ... so the level runner places them as it places
// any level: row, template read, instantiate, place.
//
//   BenchGame game;                      // headless, in the Game scene
//   game.UseLevels({heaviest.file});     // level 1 is now that template
//   game.PlaceLevel(1);
//   game.DrawLongestStroke();

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/World.h"
#include "Engine/Loop/GameLoop.h"
#include "Engine/Platform/Platform.h"
#include "Framework/Core/EventUtil.h"
#include "Game/Flow/SceneState.h"

namespace lg {
class BasicLevelLogic;
class LinesDrawer;
}  // namespace lg

namespace lg::bench {

/// A paced game gives the effects' decoding its idle time from the first
/// frames on; frames run back to back leave it none. Waits (up to 2 s) for
/// it to finish, so no timed frame decodes a sound that a player's game had
/// decoded long before.
void WaitForSoundsDecodedAhead();

/// A window platform (null, after a line on stderr, when none opens) or a headless one.
std::unique_ptr<Platform> MakePlatform(bool window);
/// Readies the SDK layer for another game in this process: its front keeps
/// state from the game before (the start-up runs once), and a native side
/// that fills no ad.
void FreshSdk();

class BenchGame {
public:
    /// Starts the game on `platform` (headless when none); `enterGame` goes
    /// on to the Game scene. Check Ready() afterwards.
    explicit BenchGame(std::unique_ptr<Platform> platform = nullptr, bool enterGame = true);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    bool Ready() const { return mReady; }
    const std::string& Failure() const { return mFailure; }
    World& GetWorld() { return *mWorld; }
    Platform& GetPlatform() { return *mPlatform; }
    BasicLevelLogic& Runner();
    /// In the Game scene with the level runner and the line drawer in place.
    bool InGame() const;
    LinesDrawer* Drawer();

    /// One frame of 1/60 s through the frame loop.
    void Frame();
    /// Paced: after each frame the device gets the idle time a window paced
    /// to 60 frames per second would leave it (GameLoop::StepRealTime).
    void SetPaced(bool paced) { mPaced = paced; }
    void Frames(int count);
    bool StepUntilScene(SceneState state, int maxFrames = 600);
    /// Steps until GameWin or GameFail is sent; false after `maxFrames`.
    bool StepUntilVerdict(int maxFrames);
    /// Whether GameWin or GameFail was sent since the last ClearVerdict.
    bool VerdictSent() const { return mVerdict; }
    void ClearVerdict() { mVerdict = false; }

    /// Copies the templates into the scratch root as Level_001 onwards and
    /// drops every cached asset, so the next placement reads them anew.
    void UseLevels(const std::vector<std::filesystem::path>& files);
    /// Places Basic level `number` through the runner; false when nothing was placed.
    bool PlaceLevel(int number);

    /// The longest stroke the drawer keeps, as drawer points, at the first
    /// height where it is clear of blocked ground and of the screen's
    /// buttons; empty when there is no such place. The level's props are
    /// placed by a frame first.
    std::vector<Vec2> LongestClearStroke();
    /// Queues a stroke of drawer points on the scripted input; returns the
    /// frames it takes, the release frame last.
    int QueueStroke(const std::vector<Vec2>& points);
    /// Draws the longest stroke the drawer keeps through the real input
    /// path, at the first height where it is clear of blocked ground, and
    /// steps up to (not through) the release frame. Returns the frames the
    /// release still needs (1), or 0 when no clear place was found.
    int DrawLongestStrokeUpToRelease();
    /// DrawLongestStrokeUpToRelease and the release frame; true when the drawer kept it.
    bool DrawLongestStroke();

    /// A fresh scratch folder for the saved state and the level copies.
    static std::filesystem::path ScratchFolder(const std::string& what);

private:
    void OnVerdict(const EventArg&) { mVerdict = true; }

    std::unique_ptr<Platform> mPlatform;
    std::unique_ptr<World> mWorld;
    std::unique_ptr<GameLoop> mLoop;
    std::filesystem::path mScratch;
    bool mReady = false;
    bool mVerdict = false;
    bool mPaced = false;
    std::string mFailure;
};

}  // namespace lg::bench
