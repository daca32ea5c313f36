#include "App/AutoplayRun.h"

#include <cstdio>
#include <cstdlib>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Loop/GameLoop.h"
#include "Game/Autoplay/Autoplay.h"
#include "Game/Autoplay/Campaign.h"
#include "Game/Flow/GameController.h"

namespace lg {

int RunAutoplay(World& world, GameLoop& loop, int level) {
    // The result lines go to stdout; of the log only warnings and errors.
    // Nobody listens: no sound device is looked for (an explicit choice stands).
    Log::SetMinLevel(LogLevel::Warning);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Autoplay play(world);
    play.SetFrameStep([&loop] { return loop.Step(GameLoop::kHeadlessDelta); });
    if (level == 0) {
        CampaignReport report = Campaign(play).Run(Campaign::kBasicLevels, [](const LevelResult& r) {
            std::printf("%s\n", FormatResult(r).c_str());
            std::fflush(stdout);
        });
        std::printf("%s\n", report.Summary().c_str());
        return report.AllWon(Campaign::kBasicLevels) ? 0 : 1;
    }
    GameController::StartAtLevel(level);
    if (!play.StartUp()) {
        std::fprintf(stderr, "Autoplay: start-up did not reach level %d\n", level);
        return 1;
    }
    LevelResult result = play.PlayHint();
    std::printf("%s\n", FormatResult(result).c_str());
    return result.Won() ? 0 : 1;
}

}  // namespace lg
