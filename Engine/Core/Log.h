#pragma once
// The one logger. Lines go to stderr with their level; tests can capture them.
// Never log secrets, keys, user ids or request bodies.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lg {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warn(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view line);

    /// Lines below this level are dropped. Default: Info.
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    /// Replaces the stderr output; an empty sink restores it. Returns the previous sink.
    static Sink SetSink(Sink sink);

    /// Errors written since start (or the last reset); the campaign checks rely on it.
    static int ErrorCount();
    static int WarningCount();
    static void ResetCounts();
};

/// Captures every line written while alive (all levels) and keeps stderr quiet.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return mLines; }
    int Count(LogLevel level) const;
    /// True when a line of at least `level` contains `needle`.
    bool Contains(std::string_view needle, LogLevel level = LogLevel::Debug) const;
    void Clear() { mLines.clear(); }

private:
    std::vector<Line> mLines;
    Log::Sink mPrevious;
};

}  // namespace lg
