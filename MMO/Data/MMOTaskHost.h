#pragma once
// What the task rules read from the host game: the diamond balance, the
// module level and remote-config whole numbers (0 when missing or not a
// number). The module's agent front connects them at start-up; until then
// they read 0, level 1 and 0, the values of a new player offline.

#include <functional>
#include <string_view>

namespace lg {

struct MMOTaskHost {
    std::function<int()> Diamond;
    std::function<int()> Level;
    std::function<int(std::string_view pKey)> GetConfigInt;

    /// The host in use; empty functions read as the defaults above.
    static void Set(MMOTaskHost pHost);
    static int CurrentDiamond();
    static int CurrentLevel();
    static int ConfigInt(std::string_view pKey);
};

}  // namespace lg
