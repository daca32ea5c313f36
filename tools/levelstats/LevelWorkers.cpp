/*
 * Forks one child process per level and gets the rows back through files. A child measures its
 * level, writes the row as JSON under a name made from the level number, and exits; the parent
 * waits for a child to end, finds its level by process id and reads that file at once. Rows gather
 * in a map by level, so the order in which workers finish does not matter.
 */
#include "tools/levelstats/LevelWorkers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Engine/Json/JsonRead.h"
#include "tools/levelstats/StatsReport.h"

namespace lg::levelstats {
namespace {

namespace fs = std::filesystem;

fs::path RowFile(const fs::path& dir, int level) { return dir / fmt::format("level_{}.json", level); }

/// The worker's side: measure, write the row, and leave without running the
/// parent's exit handlers.
[[noreturn]] void RunWorker(const fs::path& dir, int level, const std::function<LevelStatsRow(int)>& measure) {
    int status = 1;
    {
        const LevelStatsRow row = measure(level);
        const fs::path file = RowFile(dir, level);
        const fs::path part = file.string() + ".part";
        // The row goes to a side name and is renamed only after the stream closed without error,
        // so a file under the final name is a whole one.
        std::ofstream out(part);
        out << ToJson(row).dump();
        out.close();
        std::error_code ec;
        if (out) fs::rename(part, file, ec);
        if (out && !ec) status = 0;
    }
    // _exit skips the flush of a normal exit, so output still buffered by the measurement would be
    // lost without this.
    std::fflush(nullptr);
    _exit(status);
}

LevelStatsRow ReadRow(const fs::path& dir, int level, int waitStatus) {
    std::ifstream in(RowFile(dir, level));
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<nlohmann::json> json = ParseJson(text.str(), error);
    // A readable row is taken whatever the exit status; the status only words the error.
    if (in && json && json->is_object()) return RowFromJson(*json);
    LevelStatsRow row;
    row.level = level;
    row.error = WIFSIGNALED(waitStatus) ? fmt::format("its worker was stopped by signal {}", WTERMSIG(waitStatus))
                                        : fmt::format("its worker ended with {} and no result", WEXITSTATUS(waitStatus));
    return row;
}

}  // namespace

std::vector<LevelStatsRow> MeasureInWorkers(const std::vector<int>& levels, int jobs,
                                            const std::function<LevelStatsRow(int)>& measure) {
    std::error_code ec;
    const fs::path dir = fs::temp_directory_path(ec) / fmt::format("lg_levelstats_{}", getpid());
    fs::create_directories(dir, ec);
    std::map<int, LevelStatsRow> rows;
    std::map<pid_t, int> running;  // worker -> level
    size_t next = 0;
    auto collect = [&] {
        int status = 0;
        // Takes whichever child ends first. A result of 0 or less ends the loop below, and levels
        // still running then get the "lost" row.
        const pid_t done = waitpid(-1, &status, 0);
        if (done <= 0) return false;
        if (auto it = running.find(done); it != running.end()) {
            rows[it->second] = ReadRow(dir, it->second, status);
            running.erase(it);
        }
        return true;
    };
    while (next < levels.size() || !running.empty()) {
        // With two jobs and three levels, the third starts only after one worker is collected.
        // Jobs of 0 or less count as 1, so the loop still advances.
        if (next < levels.size() && int(running.size()) < std::max(1, jobs)) {
            const int level = levels[next++];
            std::fflush(nullptr);  // nothing buffered is written twice
            const pid_t pid = fork();
            if (pid == 0) RunWorker(dir, level, measure);
            if (pid < 0) {
                LevelStatsRow row;
                row.level = level;
                row.error = "no worker could be started";
                rows[level] = row;
            } else {
                running[pid] = level;
            }
            continue;
        }
        if (!collect()) break;
    }
    fs::remove_all(dir, ec);
    std::vector<LevelStatsRow> out;
    for (int level : levels) {
        if (auto it = rows.find(level); it != rows.end()) {
            out.push_back(it->second);
            continue;
        }
        LevelStatsRow lost;
        lost.level = level;
        lost.error = "its worker was lost";
        out.push_back(lost);
    }
    return out;
}

}  // namespace lg::levelstats
