/*
 * Turns the command line into an AppOptions and decides whether the program goes on. CLI11 writes
 * flags and plain strings straight into the caller's struct, while the two numeric options pass
 * through local text, so one strict reader both checks and converts them. Adjustments that depend
 * on the finished result come after parsing. An empty return means carry on; a value is the exit
 * code to leave with, zero included.
 */
#include "App/AppOptions.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Engine/Platform/BuildInfo.h"

namespace lg {
namespace {

// Digits only, no sign, no exponent, at most the digits `hi` has: a number a
// person typed, read without the conversions that wrap or saturate.
std::optional<uint64_t> WholeNumber(const std::string& text, uint64_t lo, uint64_t hi) {
    // The length limit also keeps the sum below from overflowing: with a bound of 80, "080" is
    // refused for its three characters, while "08" passes and reads as 8.
    if (text.empty() || text.size() > std::to_string(hi).size()) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + uint64_t(c - '0');
    }
    // Length alone lets "81" through for a bound of 80; this refuses it.
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

CLI::Validator Bounded(uint64_t lo, uint64_t hi) {
    return CLI::Validator(
        [lo, hi](std::string& text) {
            // CLI11 takes an empty string as a pass and anything else as the error text.
            return WholeNumber(text, lo, hi) ? std::string() : fmt::format("expected a whole number from {} to {}", lo, hi);
        },
        fmt::format("{}..{}", lo, hi));
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out) {
    CLI::App app{"Line Guard: draw one line, keep the hero safe."};
    app.set_version_flag("--version", BuildInfo::Id(), "Print the build id and exit");
    // Bound by reference, so both must outlive the parse. Left empty, they mean the option was not
    // given.
    std::string frames, level;
    app.add_flag("--headless", out.headless, "Run without a window, at a fixed 1/60 s per frame");
    app.add_option("--frames", frames,
                   "Number of frames to run, then quit (headless default 600; a window runs until closed)")
        ->check(Bounded(1, AppOptions::kMaxFrames));
    app.add_flag("--uncapped", out.uncapped,
                 "With a window: run frames back to back in real time instead of pacing them to 60 per second");
    app.add_option("--data-dir", out.dataDir, "Folder for saved state (default: $XDG_DATA_HOME/lineguard)");
    app.add_option("--screenshot", out.screenshot,
                   "Save a PNG of the frame after the last of --frames (a window without --frames: of "
                   "the first frame, and the game goes on)");
    app.add_option("--resources", out.resources, "An extra resource folder, searched first")
        ->check(CLI::ExistingDirectory);
    app.add_option("--level", level, "Start straight in this level (1 to 80) instead of the main screen")
        ->check(Bounded(1, AppOptions::kLastLevel));
    app.add_flag("--autoplay", out.autoplay,
                 "Headless: play the hints of levels 1 to 80 through the flow (with --level, that level "
                 "alone); one line per level: number, title, verdict, frames to verdict. Saved state goes "
                 "to a fresh folder unless --data-dir is given; the exit code is 1 when a level is not "
                 "won or the progress could not be saved");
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
    app.add_flag("--check-internet", out.checkInternet,
                 "Tell whether the internet is reachable by probing the reward service's host every few "
                 "seconds (default: always online); the module's loading screen waits while it is not");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version requests also arrive as exceptions; exit prints their text and gives 0,
        // and a non-zero code for real errors.
        return app.exit(e);
    }
    // The checks above passed, so both read.
    if (!frames.empty()) out.frames = *WholeNumber(frames, 1, AppOptions::kMaxFrames);
    if (!level.empty()) out.level = int(*WholeNumber(level, 1, AppOptions::kLastLevel));
    // Done after parsing, so the order of the flags doesn't matter.
    if (out.autoplay) out.headless = true;
    // The API names are joined straight onto the address.
    if (!out.rewardService.empty() && out.rewardService.back() != '/') out.rewardService += '/';
    return std::nullopt;
}

}  // namespace lg
