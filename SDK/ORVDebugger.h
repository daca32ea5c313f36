#pragma once
// The SDK layer's logger. Debug and warning lines are written only while the
// SDK log switch is on (on by default); errors always are, with a prefix.
// Native callbacks log from native threads, so the switch is atomic.

#include <fmt/format.h>

#include <atomic>
#include <string_view>
#include <utility>

#include "Engine/Core/Log.h"

namespace lg {

class StaticOtherConfig {
public:
    /// The SDK log switch.
    static inline std::atomic<bool> isSdkLogEnabled{true};
    /// The levels at which the store review is asked for; -1: never.
    static inline int reviewLevelFirstLogin = -1;
    static inline int reviewLevelLaterLogin = -1;
};

class ORVDebugger {
public:
    static constexpr std::string_view kErrorPrefix = "ORVSDK: ";

    template <typename... Args>
    static void LogDebug(fmt::format_string<Args...> f, Args&&... args) {
        if (StaticOtherConfig::isSdkLogEnabled) Log::Debug(f, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void LogWarning(fmt::format_string<Args...> f, Args&&... args) {
        if (StaticOtherConfig::isSdkLogEnabled) Log::Warn(f, std::forward<Args>(args)...);
    }
    /// Switches the engine's own lines off (errors still go out: they are
    /// never hidden) or back on at their default level. Nothing calls it.
    static void SetEngineLogger(bool on) { Log::SetMinLevel(on ? LogLevel::Info : LogLevel::Error); }

    template <typename... Args>
    static void LogError(fmt::format_string<Args...> f, Args&&... args) {
        Log::Error("{}{}", kErrorPrefix, fmt::format(f, std::forward<Args>(args)...));
    }
};

}  // namespace lg
