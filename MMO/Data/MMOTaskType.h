#pragma once
// The kinds of reward task. The names are written into finish entries and
// the numbers into saved task records: both are saved data, never renumber
// or rename them.

#include <optional>
#include <string_view>

namespace lg {

enum class MMOTaskType {
    DailyReward = -1,  // the daily reward, claimed once a day
    InviteUsers = -2,  // invite players who reach a level
    Unknown = 0,       // a row or record whose type did not parse
    GetDiamond = 1,    // hold a number of diamonds; redeeming spends them
    PassLevel = 2,     // reach a module level
    WatchRV = 3,       // watch rewarded ads
    DailyLevel = 4,    // pass levels today
    DailyAds = 5,      // watch rewarded ads today
    RiseRank = 6,      // raise a progress score by watching ads
    Final = 7,         // the last step of a chain
    ServerRank = 8,    // reach a rank on the web service, lower is better
};

/// The value name ("GetDiamond").
std::string_view MMOTaskTypeName(MMOTaskType pType);
/// A value name in exact case, or a whole number of one; nothing otherwise.
std::optional<MMOTaskType> ParseMMOTaskType(std::string_view pText);
/// The type of a stored number; Unknown for a number that is none.
MMOTaskType MMOTaskTypeOf(long long pValue);
/// DailyReward, DailyLevel and DailyAds: their progress starts again every day.
bool IsDailyTaskType(MMOTaskType pType);

}  // namespace lg
