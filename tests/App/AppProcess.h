#pragma once
// Runs the game's own program (lineguard, from the build tree) as a child
// process with its output in files, and optionally sends it a signal after a
// while, for the tests of the command line, stop signals and kills.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lg::test {

struct AppExit {
    int code = -1;    // the exit code, when it exited
    int signal = 0;   // the signal that ended it, when one did
    std::string out;  // stdout
    std::string err;  // stderr
};

struct SignalAfter {
    int signal;
    std::chrono::milliseconds after;
};

/// Runs lineguard with `args` (headless drivers set) and waits for its end.
/// With `send`, the signal goes to it after the given time (if still running).
AppExit RunApp(const std::vector<std::string>& args, std::optional<SignalAfter> send = std::nullopt);

/// The lines of a text, without empty ones.
std::vector<std::string> Lines(const std::string& text);

}  // namespace lg::test
