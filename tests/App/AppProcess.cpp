/*
 * Forks and executes the program with both output streams sent to temporary files, then collects
 * its exit state and text. Files let the parent sleep and wait without draining pipes, so a child
 * that writes a lot can't block on a full one. The parent reads them after the child has ended,
 * then removes them.
 */
#include "AppProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace lg::test {
namespace fs = std::filesystem;
namespace {

std::string ReadAndRemove(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::error_code ec;
    fs::remove(file, ec);
    return text;
}

}  // namespace

AppExit RunApp(const std::vector<std::string>& args, std::optional<SignalAfter> send) {
    static int serial = 0;
    // The pid separates test processes running at the same time, and the serial separates runs
    // within one process.
    const fs::path base = fs::temp_directory_path() / ("lg_app_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    const fs::path outFile = base.string() + ".out", errFile = base.string() + ".err";
    std::vector<std::string> argv = {LG_APP_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    // execv needs a null at the end of the list. The pointers refer to the strings in `argv`,
    // which must not change from here on.
    raw.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execv(raw[0], raw.data());
        ::_exit(127);
    }
    AppExit result;
    // A failed fork returns the defaults: code -1 and signal 0.
    if (pid < 0) return result;
    if (send) {
        // Sleeps the full time even if the child ends sooner. An ended child keeps its pid until
        // waitpid, so the signal can't reach another process.
        std::this_thread::sleep_for(send->after);
        ::kill(pid, send->signal);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Either the code or the signal is set, not both: a program that catches SIGTERM and exits by
    // itself reports a code and signal 0. A failed execv shows as code 127.
    if (WIFEXITED(status)) result.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.out = ReadAndRemove(outFile);
    result.err = ReadAndRemove(errFile);
    return result;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace lg::test
