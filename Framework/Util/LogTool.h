#pragma once
// The framework's switchable log: its lines reach the engine log only while
// the switch `isOpenLog` of the ConstConfig settings asset is on. The switch
// is read once per process, on first use. With it off, errors are silent
// too; so an error about damaged or missing data is never written here but
// to Log directly, which no switch silences.
//
//   LogTool::LogWarning("Pool '{}' is full", name);

#include <fmt/format.h>

#include <utility>

#include "Engine/Core/Log.h"

namespace lg {

class LogTool {
public:
    static bool IsDebug();

    template <typename... Args>
    static void Log(fmt::format_string<Args...> f, Args&&... args) {
        if (IsDebug()) ::lg::Log::Info(f, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void LogWarning(fmt::format_string<Args...> f, Args&&... args) {
        if (IsDebug()) ::lg::Log::Warn(f, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void LogError(fmt::format_string<Args...> f, Args&&... args) {
        if (IsDebug()) ::lg::Log::Error(f, std::forward<Args>(args)...);
    }

    /// Forgets the switch, so the next use reads the asset again; for tests
    /// and tools that change the resource roots.
    static void ResetSwitch();

private:
    static inline bool logEnabled = true;
    static inline bool logSwitchRead = false;
};

}  // namespace lg
