// The child that the memory benchmark measures: the game plays every level
// that has a template, in order, through the level runner: the level
// placed, the longest line drawn, frames until the verdict, the win screen
// closed. It prints its resident size after the first and after the last
// level; the parent reads the peak from wait4.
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
}  // namespace

int main(int argc, char** argv) {
    using namespace lg;
    using namespace lg::bench;
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    std::unique_ptr<Platform> platform;
    if (window) {
        std::string error;
        platform = CreateWindowPlatform("Line Guard", error);
        if (!platform) {
            std::fprintf(stderr, "no window: %s\n", error.c_str());
            return 3;
        }
    }
    BenchGame game(std::move(platform));
    if (!game.Ready()) {
        std::fprintf(stderr, "%s\n", game.Failure().c_str());
        return 1;
    }
    const std::vector<std::filesystem::path> files = LevelFiles();
    game.UseLevels(files);
    int played = 0, kept = 0;
    double first = 0, last = 0;
    for (int number = 1; number <= kLevelRows && number <= int(files.size()); ++number) {
        if (!game.PlaceLevel(number)) continue;
        if (game.DrawLongestStroke()) ++kept;
        game.StepUntilVerdict(kMaxFramesPerLevel);
        game.Frames(60);
        if (UIManager* ui = UIManager::GetInstance()) {
            ui->CloseUIForms(CommonConst::UIWin);
            ui->CloseUIForms(CommonConst::UIWin_Native);
        }
        game.Frame();
        ++played;
        last = ResidentMbNow();
        if (played == 1) first = last;
    }
    std::printf("levels=%d kept=%d first_mb=%.2f last_mb=%.2f\n", played, kept, first, last);
    return played > 0 ? 0 : 1;
}
