#include "App/AppOptions.h"

#include <CLI/CLI.hpp>

namespace lg {

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out) {
    CLI::App app{"Line Guard: draw one line, keep the hero safe."};
    app.add_flag("--headless", out.headless, "Run without a window, at a fixed 1/60 s per frame");
    app.add_option("--frames", out.frames, "Headless: number of frames to run (default 600); with a window, when --screenshot is taken")
        ->check(CLI::PositiveNumber);
    app.add_option("--data-dir", out.dataDir, "Folder for saved state (default: $XDG_DATA_HOME/lineguard)");
    app.add_option("--screenshot", out.screenshot,
                   "Save a PNG: headless, of the frame after the last of --frames; in a window, "
                   "after --frames frames (default: the first), and the game goes on");
    app.add_option("--resources", out.resources, "An extra resource folder, searched first")
        ->check(CLI::ExistingDirectory);
    app.add_option("--level", out.level, "Start straight in this level (1 to 80) instead of the main screen")
        ->check(CLI::Range(1, 80));
    app.add_flag("--autoplay", out.autoplay,
                 "Headless: play the hints of levels 1 to 80 through the flow (with --level, that level "
                 "alone); one line per level: number, title, verdict, frames to verdict. Saved state goes "
                 "to a fresh folder unless --data-dir is given");
    app.add_option("--reward-service", out.rewardService,
                   "Address of the reward web service, for example a local one started with "
                   "lg_rewardservice: http://127.0.0.1:8090/")
        ->check([](const std::string& url) -> std::string {
            if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) return {};
            return "the address must start with http:// or https://";
        });
    app.add_flag("--no-fill", out.noFill,
                 "The desktop SDK has no ad to show: every ad fails at once, as with no fill on a phone");
    app.add_flag("--debug-panel", out.debugPanel,
                 "Show the debug panel over the window (in every build; F1 opens and closes it)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (out.autoplay) out.headless = true;
    // The API names are joined straight onto the address.
    if (!out.rewardService.empty() && out.rewardService.back() != '/') out.rewardService += '/';
    return std::nullopt;
}

}  // namespace lg
