/*
 * Sends each line to the installed sink, or to stderr when there is none. The counters and the
 * minimum level are atomic, while the mutex guards the sink and keeps lines from different threads
 * apart. LogCapture installs itself as the sink and puts the previous one back when destroyed, so
 * nested captures must end in reverse order.
 */
#include "Engine/Core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace lg {
namespace {

std::mutex gMutex;
Log::Sink gSink;
std::atomic<LogLevel> gMinLevel{LogLevel::Info};
std::atomic<int> gErrors{0};
std::atomic<int> gWarnings{0};

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // Counted before the sink and the level filter, so captured or dropped lines count too.
    if (level == LogLevel::Error) gErrors++;
    if (level == LogLevel::Warning) gWarnings++;
    std::lock_guard lock(gMutex);
    if (gSink) {
        // The sink runs with the lock held, so it must not log or call SetSink itself. It receives
        // lines of every level.
        gSink(level, line);
        return;
    }
    if (level < gMinLevel.load()) return;
    // A string_view need not end in a null character, so the length is passed explicitly.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(line.size()), line.data());
}

void Log::SetMinLevel(LogLevel level) { gMinLevel = level; }
LogLevel Log::MinLevel() { return gMinLevel.load(); }

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(gMutex);
    Sink previous = std::move(gSink);
    gSink = std::move(sink);
    return previous;
}

int Log::ErrorCount() { return gErrors.load(); }
int Log::WarningCount() { return gWarnings.load(); }
void Log::ResetCounts() {
    gErrors = 0;
    gWarnings = 0;
}

LogCapture::LogCapture() {
    // The sink keeps a pointer to this object, which is why the class cannot be copied.
    mPrevious = Log::SetSink(
        [this](LogLevel level, std::string_view text) { mLines.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(mPrevious)); }

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : mLines) n += l.level == level ? 1 : 0;
    return n;
}

bool LogCapture::Contains(std::string_view needle, LogLevel level) const {
    for (const auto& l : mLines)
        if (l.level >= level && l.text.find(needle) != std::string::npos) return true;
    return false;
}

}  // namespace lg
