// lg_mmocheck: checks the reward module's tables (skins, tasks, level
// diamonds) against the game's levels and skins and prints one line per
// problem. Exit code 1 when there is any.
//
//   lg_mmocheck                      # the repository's resources
//   lg_mmocheck --resources DIR      # DIR searched before the usual roots

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Framework/Config/ConfigManager.h"
#include "tools/mmocheck/MMOCheck.h"

int main(int argc, char** argv) {
    using namespace lg;
    CLI::App app{"Checks the reward module's tables against the game's levels and skins."};
    std::string resources, config = ConfigSettings::kConfigDataPath;
    bool verbose = false;
    app.add_option("--resources", resources, "A resource folder searched before the usual roots")
        ->check(CLI::ExistingDirectory);
    app.add_option("--config", config, "Resource path of the config table file");
    app.add_flag("--verbose", verbose, "Also show the engine's own log lines");
    CLI11_PARSE(app, argc, argv);

    if (!resources.empty()) Resources::PrependRoot(resources);
    std::optional<LogCapture> quiet;
    if (!verbose) quiet.emplace();
    if (ConfigLoadResult loaded = ConfigManager::LoadConfig(config); !loaded) {
        fmt::print("lg_mmocheck: {}\n", loaded.error);
        return 1;
    }
    const std::vector<std::string> problems = mmocheck::CheckShippedTables();
    for (const std::string& p : problems) fmt::print("{}\n", p);
    fmt::print("lg_mmocheck: the module's tables checked, {} problem(s)\n", problems.size());
    return problems.empty() ? 0 : 1;
}
