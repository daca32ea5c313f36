#pragma once
// Plays the game headless through the same paths as a player: start-up, the
// main screen's start button, a stroke drawn through the pointer input
// (StrokeReplay), the countdown and the referee's verdict, the win screen's
// buttons. The App's --autoplay, the campaign test and tools share it.
//
//   Autoplay play(world);
//   GameController::StartAtLevel(12);
//   play.StartUp();                      // Start -> Game, level 12 placed
//   LevelResult r = play.PlayHint();     // the level's hint, to the verdict
//
// Frames are 1/60 s of game time; nothing waits for real time.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Core/EventUtil.h"
#include "Game/Flow/SceneState.h"
#include "Game/Hint/LevelTipConfig.h"

namespace lg {

class SceneObject;
class World;

enum class AutoplayVerdict {
    Won,        // GameWin
    Lost,       // GameFail
    NoLine,     // the stroke was not kept (too short or long, over the UI, on blocked ground)
    NoVerdict,  // a line, but no verdict in time
    NoLevel,    // the level's template is missing: nothing was placed
    NoHint,     // the level has no hint to draw
};

/// The verdict as the autoplay prints it ("won", "lost", "no line", ...).
const char* VerdictText(AutoplayVerdict verdict);

struct LevelResult {
    int level = 0;      // the Basic level number
    std::string title;  // the title the in-level screen shows
    AutoplayVerdict verdict = AutoplayVerdict::NoVerdict;
    /// Frames the level ran with the line down, from the release (EndDraw,
    /// the first) to the verdict: a countdown of 5 s that wins gives 300. -1 without one.
    int framesToVerdict = -1;
    bool Won() const { return verdict == AutoplayVerdict::Won; }
};

/// "12, Title, won, 300" ("-" for no frames).
std::string FormatResult(const LevelResult& result);

class Autoplay {
public:
    /// A scene change is over well within this.
    static constexpr int kSceneFrames = 600;
    /// Start-up too: the reward module's loading screen takes 10 s on a first start.
    static constexpr int kStartUpFrames = 1200;
    /// A verdict comes within a minute of game time after the line.
    static constexpr int kVerdictFrames = 3600;
    /// From the verdict to the level after the win screen.
    static constexpr int kWinScreenFrames = 1200;

    explicit Autoplay(World& world);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    /// What runs one frame: false stops (the game asked to quit, a stop
    /// signal came). By default one world frame of 1/60 s.
    void SetFrameStep(std::function<bool()> step) { mStep = std::move(step); }
    bool Step(int frames = 1);
    /// A frame step has said stop: no further frame runs.
    bool Stopped() const { return mStopped; }
    /// Steps until `done` holds (checked before each frame); false when it never did.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);

    /// Loads the Start scene and steps through start-up until the main screen
    /// is shown, or with GameController::StartAtLevel until a level is ready.
    bool StartUp();
    /// The main screen's start button, then the game scene's level.
    bool TapStart();
    /// The scene `state` is shown: the change and its fade are over.
    bool IsSceneShown(SceneState state) const;
    /// In the game scene with no win screen: a level waits for its stroke, or
    /// none could be placed (a missing template).
    bool IsLevelSettled() const;
    bool WaitForLevel(int maxFrames = kSceneFrames);

    /// The current Basic level number.
    static int CurrentLevel();
    /// The in-level screen's title, as shown.
    std::string Title() const;
    /// The placed level's hint (waypoints as recorded); empty when it has none.
    std::vector<Vec2> Hint();

    /// Draws a stroke through `waypoints` with the real pointer input and
    /// steps through its frames, to the release; true when the drawer kept it.
    bool DrawStroke(const std::vector<Vec2>& waypoints);
    /// DrawStroke on the placed level, then steps until the verdict.
    LevelResult PlayStroke(const std::vector<Vec2>& waypoints);
    /// PlayStroke with the level's hint.
    LevelResult PlayHint();
    /// After a win: steps until the runner has recorded it (advanced and saved
    /// the progress) and the win screen shows; false when it never does.
    bool WaitForWinScreen();
    /// After a win: waits for the win screen and goes on as a player does
    /// (next, or no thanks once it shows); true once the next level is settled.
    bool ContinueFromWin();
    /// Taps the child `child` of the shown screen `form`; false when it is not shown.
    bool Tap(const std::string& form, const std::string& child);
    /// Gets past one open screen of the reward module as a player would
    /// (takes the plain bonus, puts the registration off, ...); false when
    /// none waits.
    bool TapModuleScreen();
    /// Taps the first active descendant of `screen` named `name` that a
    /// finger reaches at its centre; false when there is none.
    bool TapReachable(SceneObject& screen, const char* name);

private:
    void OnEndDraw(const EventArg&);
    void OnGameWin(const EventArg&);
    void OnGameFail(const EventArg&);
    void OnVerdict(AutoplayVerdict verdict);
    bool IsShownChild(const std::string& form, const std::string& child, std::string* path) const;

    World& mWorld;
    std::function<bool()> mStep;
    UIDriver mUI;
    std::optional<LevelTipConfig> mHints;
    std::optional<uint64_t> mLineFrame;
    std::optional<AutoplayVerdict> mVerdict;
    Handle<InputField> mTypedField;
    int mFramesToVerdict = -1;
    bool mStopped = false;
};

}  // namespace lg
