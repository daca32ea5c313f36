#pragma once
// The SDK layer's three debug-panel options, under the labels the panel
// shows: the user-source switch, the level jump (inside a level only) and
// deleting the player's module account. Each answers with a toast where
// the player needs to know what happened.

#include <string>

namespace lg {

class SROptions {
public:
    static constexpr const char* kUserSourceLabel = "是否是买量用户";
    static constexpr const char* kLevelJumpLabel = "关卡跳转_仅限关卡内使用";
    static constexpr const char* kDeleteUserLabel = "删除用户";
    /// The toasts' texts ("{0}" in the range text: the last level).
    static constexpr const char* kSettingsPath = "Settings/DebugOptions";

    /// The user-source switch (the read writes one line with the state).
    static bool GetUserSource();
    /// Sets it; on, the screens hear ChangeRobux as after a remote switch.
    static void SetUserSource(bool on);
    /// The current level of the current level type.
    static int GetLevelJump();
    /// Inside a level, loads basic level n; elsewhere, or for a level that
    /// does not exist, a toast says why and nothing changes.
    static void SetLevelJump(int n);
    /// Asks the reward module to delete the account; a toast tells the result.
    static void DeleteUser();

    /// Registers the three with the debug panel.
    static void Install();
};

}  // namespace lg
