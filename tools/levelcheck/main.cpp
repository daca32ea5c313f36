// lg_levelcheck: checks every Basic level against its data and prints one
// line per problem, "Level 7 (100007): what". Exit code 1 when there is any.
//
//   lg_levelcheck                      # the repository's resources
//   lg_levelcheck --level 12           # one level
//   lg_levelcheck --resources DIR      # DIR searched before the usual roots

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Framework/Config/ConfigManager.h"
#include "tools/levelcheck/LevelChecker.h"

int main(int argc, char** argv) {
    using namespace lg;
    CLI::App app{"Checks the Basic levels: rows, templates, titles, referees, references, depths and hints."};
    std::string resources, config = ConfigSettings::kConfigDataPath, hints = levelcheck::LevelChecker::kHintAsset;
    int level = 0;
    bool verbose = false;
    app.add_option("--resources", resources, "A resource folder searched before the usual roots")
        ->check(CLI::ExistingDirectory);
    app.add_option("--config", config, "Resource path of the config table file");
    app.add_option("--hints", hints, "Resource path of the hint asset");
    app.add_option("--level", level, "Check only this level number")->check(CLI::PositiveNumber);
    app.add_flag("--verbose", verbose, "Also show the engine's own log lines");
    CLI11_PARSE(app, argc, argv);

    if (!resources.empty()) Resources::PrependRoot(resources);
    Layers::ResetDefaults();
    // The engine's lines repeat what the checker says; keep them for --verbose.
    std::optional<LogCapture> quiet;
    if (!verbose) quiet.emplace();

    if (ConfigLoadResult loaded = ConfigManager::LoadConfig(config); !loaded) {
        fmt::print("lg_levelcheck: {}\n", loaded.error);
        return 1;
    }
    levelcheck::LevelChecker checker(hints);
    std::vector<int> numbers = level ? std::vector<int>{level} : checker.LevelNumbers();
    size_t problems = 0;
    for (int n : numbers)
        for (const levelcheck::Problem& p : checker.CheckLevel(n)) {
            fmt::print("{}\n", p.Line());
            ++problems;
        }
    fmt::print("lg_levelcheck: {} level(s) checked, {} problem(s)\n", numbers.size(), problems);
    return problems ? 1 : 0;
}
