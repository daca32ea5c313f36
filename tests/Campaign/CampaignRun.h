#pragma once
// The real game run by the autoplay, headless: each attempt is a fresh start
// of the program (a new world through the real start-up) on the same saved
// state, with the resources a player gets. Suites that play fixture levels
// put their roots in front with ExtraRoots().

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Game/Autoplay/Autoplay.h"
#include "support/TempDataDir.h"

namespace lg::test {

class CampaignRunTest : public TempDataDirTest {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual std::vector<std::string> ExtraRoots() const { return {}; }

    /// What an attempt draws, chosen once the level is placed.
    using StrokeChoice = std::function<std::vector<Vec2>(Autoplay&)>;
    static std::vector<Vec2> TheHint(Autoplay& play) { return play.Hint(); }

    /// The choice `then` made `frames` frames after the level is placed, as a
    /// player who looks at the level before drawing.
    static StrokeChoice After(int frames, StrokeChoice then);

    /// Starts the game straight in Basic level `level` wearing skin `skin`,
    /// draws the chosen stroke and plays to the verdict.
    LevelResult Attempt(int level, int skin, const StrokeChoice& stroke);
    /// The frames of the level's countdown, by its Level row (read once the
    /// game has started); a win comes on the last of them.
    static int CountdownFrames(int level);

    /// A short stroke near a corner and what it gave.
    struct CornerTry {
        std::vector<Vec2> stroke;
        LevelResult result;
    };
    /// Short strokes (longer than the shortest line the drawer keeps) near
    /// each corner of the 7.2 x 12.8 screen, clear of the in-level screen's
    /// buttons, tried in turn, each on a fresh attempt `idleFrames` after the
    /// level is placed: the first the level lets the drawer keep. None when
    /// no corner takes a line.
    std::optional<CornerTry> FirstKeptCorner(int level, int skin, int idleFrames = 0);
    /// The Basic level's template is in the resources.
    static bool TemplatePresent(int level);
};

}  // namespace lg::test
