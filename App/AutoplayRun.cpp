#include "App/AutoplayRun.h"

#include <cstdio>
#include <cstdlib>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Loop/GameLoop.h"
#include "Engine/Storage/StorageStatus.h"
#include "Game/Autoplay/Autoplay.h"
#include "Game/Autoplay/Campaign.h"
#include "Game/Flow/GameController.h"

namespace lg {
namespace {

// The run's own verdict, unless the progress it made did not reach the disk.
int WithSaveCheck(int exitCode) {
    if (!StorageStatus::SomethingUnsaved()) return exitCode;
    std::fprintf(stderr, "Autoplay: the progress could not be saved (see the error above)\n");
    return 1;
}

}  // namespace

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
        if (play.Stopped()) return 1;
        std::printf("%s\n", report.Summary().c_str());
        return WithSaveCheck(report.AllWon(Campaign::kBasicLevels) ? 0 : 1);
    }
    GameController::StartAtLevel(level);
    if (!play.StartUp()) {
        if (!play.Stopped()) std::fprintf(stderr, "Autoplay: start-up did not reach level %d\n", level);
        return 1;
    }
    LevelResult result = play.PlayHint();
    if (play.Stopped()) return 1;
    // The verdict is not the end of a win: the runner records it after the
    // win animation, so the run goes on until the win screen shows.
    if (result.Won() && !play.WaitForWinScreen()) {
        if (!play.Stopped()) std::fprintf(stderr, "Autoplay: the win of level %d was not recorded\n", level);
        return 1;
    }
    std::printf("%s\n", FormatResult(result).c_str());
    return WithSaveCheck(result.Won() ? 0 : 1);
}

}  // namespace lg
