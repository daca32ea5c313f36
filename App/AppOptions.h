#pragma once
// The command line of the game.

#include <cstdint>
#include <optional>
#include <string>

namespace lg {

struct AppOptions {
    /// Headless frames beyond this are a mistake, not a plan (about 190 days of game time).
    static constexpr uint64_t kMaxFrames = 1'000'000'000;
    static constexpr int kLastLevel = 80;

    bool headless = false;
    uint64_t frames = 0;    // frames to run (0: headless the default, a window until closed)
    bool uncapped = false;  // a window: frames back to back, not paced to the frame rate
    std::string dataDir;    // saved state; empty: the XDG default
    std::string resources;  // extra resource root, searched first
    std::string screenshot; // PNG of the frame after the last of --frames
    int level = 0;          // start straight in this Basic level (1..80); 0: the main scene
    bool autoplay = false;  // play the levels' hints headless (--level: that one level)
    bool noFill = false;    // the desktop native SDK has no ad to show
    bool debugPanel = false;  // the debug panel in a release build, open at start
    std::string rewardService;  // the reward web service's address; empty: the module's setting
    bool checkInternet = false;  // probe the reward service's host for the reachability test
};

/// Parses argv. Returns an exit code when the program should stop at once
/// (--help, --version, a bad option), nothing to go on.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out);

}  // namespace lg
