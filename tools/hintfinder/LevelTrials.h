#pragma once
// One Basic level played again and again through the whole game headless
// (start-up, the in-level screen, the pointer input, the countdown and the
// referee), each stroke on a freshly placed attempt, as the hint finder and
// the level statistics need it. The player's own data is never touched: the
// caller points the data folder at a scratch one first.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Game/Autoplay/Autoplay.h"
#include "tools/hintfinder/CandidateStrokes.h"
#include "tools/levelcheck/HintRules.h"
#include "tools/levelcheck/LevelStage.h"

namespace lg {
class World;
}  // namespace lg

namespace lg::hintfinder {

class LevelTrials {
public:
    /// The tag of the hero's object in a level.
    static constexpr const char* kHeroTag = "Player";

    explicit LevelTrials(int level);
    ~LevelTrials();
    LevelTrials(const LevelTrials&) = delete;
    LevelTrials& operator=(const LevelTrials&) = delete;

    /// False when the level could not be reached, or the game has left it
    /// (nothing more can be played); Error() says why.
    bool Ready() const { return mError.empty(); }
    const std::string& Error() const { return mError; }

    /// The placed level's name, as hints are keyed.
    const std::string& LevelName() const { return mLevelName; }
    /// The box of the first object tagged kHeroTag; none when the level has none.
    const std::optional<HeroBox>& Hero() const { return mHero; }
    /// The drawer's limits and tests in this world, on a freshly placed
    /// attempt; the rules must not outlive the trials.
    levelcheck::HintRules Rules();
    /// The drawer's point spacing.
    float Spacing() const;
    /// The level's hint as recorded (the points the hint hand traces); empty without one.
    std::vector<Vec2> HintPoints() { return mPlay->Hint(); }

    /// Draws the stroke on a fresh attempt and plays to the verdict; true
    /// when won. `kept` receives the points of the line the drawer kept.
    bool Play(const std::vector<Vec2>& points, std::vector<Vec2>& kept);
    /// Play, the stroke begun `waitFrames` frames after the level is placed
    /// (a player who looks first); the whole result (NoLevel once the game
    /// has left the level). `kept` may be null. A stroke that would begin
    /// over the UI is not pressed (it would tap a button): no line.
    LevelResult Attempt(const std::vector<Vec2>& points, int waitFrames, std::vector<Vec2>* kept);
    /// A fresh attempt left alone for `frames` frames: the verdict the
    /// referee gave without any line, or none.
    std::optional<AutoplayVerdict> Idle(int frames);
    /// Runs after every frame of the game (the frame's measurements).
    void SetAfterFrame(std::function<void()> afterFrame) { mAfterFrame = std::move(afterFrame); }

private:
    bool FreshAttempt();
    void OnGameWin(const EventArg&);
    void OnGameFail(const EventArg&);

    int mLevel = 0;
    std::unique_ptr<World> mWorld;
    std::unique_ptr<Autoplay> mPlay;
    levelcheck::ScreenButtons mButtons;
    std::optional<HeroBox> mHero;
    std::string mLevelName;
    bool mDirty = false;  // the placed level is no fresh attempt (played, or placed by the start-up)
    std::optional<AutoplayVerdict> mHeard;  // the referee's last verdict, line or not
    std::function<void()> mAfterFrame;
    std::string mError;
};

}  // namespace lg::hintfinder
