// The child that the memory benchmark measures: the game plays every level
// that has a template, in order, through the level runner: the level
// placed, the longest line drawn, frames until the verdict, the win screen
// closed. It prints its resident size after the first and after the last
// level, and after the first level played once more at the end (both of
// those once the caches have settled); the parent reads the peak from wait4.
//
//   bench_memory_child --headless|--window
//
// Levels: the game's Basic levels, or the test fixture levels until those exist.

#include <cstdio>
#include <cstring>
#include <string>

#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "support/BenchGame.h"
#include "support/ChildProcess.h"
#include "support/LevelCatalog.h"

namespace {
constexpr int kLevelRows = 80;
constexpr int kMaxFramesPerLevel = 900;
// Longer than the device caches keep what is not drawn (FrameClock).
constexpr int kSettleFrames = 400;
}  // namespace

int main(int argc, char** argv) {
    using namespace lg;
    using namespace lg::bench;
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    std::unique_ptr<Platform> platform = MakePlatform(window);
    if (!platform) return 3;
    BenchGame game(std::move(platform));
    if (!game.Ready()) {
        std::fprintf(stderr, "%s\n", game.Failure().c_str());
        return 1;
    }
    const std::vector<std::filesystem::path> files = LevelFiles();
    game.UseLevels(files);
    // One level played as the memory child plays them all; true when placed.
    auto play = [&](int number, bool& kept) {
        if (!game.PlaceLevel(number)) return false;
        kept = game.DrawLongestStroke();
        game.StepUntilVerdict(kMaxFramesPerLevel);
        game.Frames(60);
        if (UIManager* ui = UIManager::GetInstance()) {
            ui->CloseUIForms(CommonConst::UIWin);
            ui->CloseUIForms(CommonConst::UIWin_Native);
        }
        game.Frame();
        return true;
    };
    // The first level's resident size once what earlier screens drew has
    // left the caches: taken after its first play and again after every
    // other level, so the difference is what the campaign left behind.
    auto settled = [&] {
        game.Frames(kSettleFrames);
        return ResidentMbNow();
    };
    int played = 0, kept = 0, firstNumber = 0;
    double first = 0, last = 0;
    for (int number = 1; number <= kLevelRows && number <= int(files.size()); ++number) {
        bool keptLine = false;
        if (!play(number, keptLine)) continue;
        kept += keptLine ? 1 : 0;
        ++played;
        last = ResidentMbNow();
        if (played == 1) first = settled(), firstNumber = number;
    }
    double again = 0;
    bool keptAgain = false;
    if (played > 0 && play(firstNumber, keptAgain)) again = settled();
    std::printf("levels=%d kept=%d first_mb=%.2f last_mb=%.2f again_mb=%.2f\n", played, kept, first, last, again);
    return played > 0 ? 0 : 1;
}
