#pragma once
// One Basic level played again and again through the whole game headless
// (start-up, the in-level screen, the pointer input, the countdown and the
// referee), each stroke on a freshly placed attempt, as the hint finder
// needs it. The player's own data is never touched: the caller points the
// data folder at a scratch one first.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "tools/hintfinder/CandidateStrokes.h"
#include "tools/levelcheck/HintRules.h"
#include "tools/levelcheck/LevelStage.h"

namespace lg {
class Autoplay;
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

    /// False when the level could not be reached or has no hero; Error() says why.
    bool Ready() const { return mError.empty(); }
    const std::string& Error() const { return mError; }

    /// The placed level's name, as hints are keyed.
    const std::string& LevelName() const { return mLevelName; }
    const HeroBox& Hero() const { return mHero; }
    /// The drawer's limits and tests in this world.
    levelcheck::HintRules Rules() const;
    /// The drawer's point spacing.
    float Spacing() const;

    /// Draws the stroke on a fresh attempt and plays to the verdict; true
    /// when won. `kept` receives the points of the line the drawer kept.
    bool Play(const std::vector<Vec2>& points, std::vector<Vec2>& kept);

private:
    bool FreshAttempt();

    int mLevel = 0;
    std::unique_ptr<World> mWorld;
    std::unique_ptr<Autoplay> mPlay;
    levelcheck::ScreenButtons mButtons;
    HeroBox mHero;
    std::string mLevelName;
    bool mDirty = false;  // the placed attempt has been played
    std::string mError;
};

}  // namespace lg::hintfinder
