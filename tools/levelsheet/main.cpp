// lg_levelsheet: contact sheets of the Basic levels, headless through the
// game's own start-up and software renderer.
//
//   lg_levelsheet [--first N] [--last N] [--columns N] [--shrink N] [--resources DIR] OUTPUT_PREFIX
//
// writes OUTPUT_PREFIX_start.png (every level as placed) and
// OUTPUT_PREFIX_hint.png (with its hint drawn); exits 1 when a level is
// missing or has no hint line, or a sheet cannot be written.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/ScratchDataDir.h"
#include "tools/levelsheet/LevelSheet.h"
#include "Engine/NativeSdk/DesktopNativeSdk.h"

int main(int argc, char** argv) {
    using namespace lg;
    sheet::LevelSheetOptions options;
    std::string resources;
    std::string prefix;
    CLI::App app{"Contact sheets of the Basic levels: as placed, and with the hint drawn."};
    app.add_option("--first", options.first, "First level (default 1)")->check(CLI::Range(1, 80));
    app.add_option("--last", options.last, "Last level (default 80)")->check(CLI::Range(1, 80));
    app.add_option("--columns", options.columns, "Cells per row (default 10)")->check(CLI::PositiveNumber);
    app.add_option("--shrink", options.shrink, "The screen shrunk by this factor (default 4)")->check(CLI::PositiveNumber);
    app.add_option("--resources", resources, "An extra resource folder, searched first")->check(CLI::ExistingDirectory);
    app.add_option("prefix", prefix, "Output: PREFIX_start.png and PREFIX_hint.png")->required();
    CLI11_PARSE(app, argc, argv);

    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    Log::SetMinLevel(LogLevel::Warning);
    ScratchDataDir scratch;  // the levels are won and skipped; no player's save is touched
    if (!scratch.Open()) return 1;
    if (!resources.empty()) Resources::PrependRoot(resources);

    DesktopNativeSdk::InstallNoFillIfNone();  // the SDK layer needs a native side
    World world;
    sheet::LevelSheets sheets = sheet::MakeLevelSheets(world, options);
    if (sheets.start.Empty()) {
        std::fprintf(stderr, "lg_levelsheet: the game did not start\n");
        return 1;
    }
    int exitCode = 0;
    for (auto [image, name] : {std::pair{&sheets.start, "_start.png"}, std::pair{&sheets.hint, "_hint.png"}}) {
        std::string error;
        const std::string file = prefix + name;
        if (!image->SavePng(file, error)) {
            std::fprintf(stderr, "lg_levelsheet: %s\n", error.c_str());
            exitCode = 1;
        } else {
            std::printf("wrote %s\n", file.c_str());
        }
    }
    for (int level : sheets.missing) std::printf("level %d: missing\n", level);
    for (int level : sheets.noHint) std::printf("level %d: no hint line\n", level);
    if (!sheets.missing.empty() || !sheets.noHint.empty()) exitCode = 1;
    return exitCode;
}
