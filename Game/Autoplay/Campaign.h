#pragma once
// The Basic levels played one after another as a player plays them: start-up,
// the main screen's start button, each level's hint drawn through the input
// path, the verdict, the win screen's way on to the next level in the same
// scene. A level that is not won (or missing) is skipped past, as the skip
// button would, so one run reports every level.

#include <functional>
#include <string>
#include <vector>

#include "Game/Autoplay/Autoplay.h"
#include "Game/Data/LevelType.h"

namespace lg {

struct CampaignReport {
    /// Start-up reached the first level.
    bool started = false;
    std::vector<LevelResult> levels;
    /// The Basic progress when the run is over.
    LevelInfo progress;
    /// Error lines logged during the run.
    int errors = 0;

    int WonCount() const;
    bool AllWon(int expected) const;
    /// "Campaign: 80 of 80 levels won; current level 1, highest level 81; 0 errors logged".
    std::string Summary() const;
};

class Campaign {
public:
    static constexpr int kBasicLevels = 80;

    explicit Campaign(Autoplay& play) : mPlay(play) {}
    /// Plays `count` levels from start-up on, from the player's current
    /// level; `onLevel` hears each result as it comes.
    CampaignReport Run(int count = kBasicLevels, const std::function<void(const LevelResult&)>& onLevel = {});

private:
    Autoplay& mPlay;
};

}  // namespace lg
