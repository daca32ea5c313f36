#include "App/AutoplayRun.h"

#include <cstdio>

#include "Engine/Core/World.h"
#include "Engine/Platform/GameLoop.h"
#include "Game/Autoplay/Autoplay.h"
#include "Game/Flow/GameController.h"

namespace lg {

int RunAutoplay(World& world, GameLoop& loop, int level) {
    Autoplay play(world);
    play.SetFrameStep([&loop] { return loop.Step(GameLoop::kHeadlessDelta); });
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
