#pragma once
// The remote-configuration keys. A key crosses to the native SDK as its value
// name ("ShowReviewLevel"), never as its number; every key has a built-in
// default (ORVParams), so every read has an answer, offline too.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lg {

enum class ORVParamKey {
    LevelList = 0,
    HasBlock = 1,
    SpecialLevel = 2,
    OnlineBasicLevels = 5,
    ABTest_Group = 6,
    Level_InterSwitch = 9,
    SkinHideSwitch = 10,
    LineIsTrigger = 11,
    ShowReviewLevel = 12,
    Invitable = 13,
    ShareContent = 14,
    BonusLevel = 15,
    BonusDiamond = 16,
    InviteCount = 17,
    InviteLevel = 18,
    BubbleDelta = 19,
    MMOMovieSwitch = 20,
};

/// The value name of a key, as the native SDK knows it.
std::string ORVParamKeyName(ORVParamKey key);

using ORVParamValue = std::variant<int32_t, std::string>;

class ORVParams {
public:
    /// Key name -> built-in default, one entry per key in the key order. Built
    /// on first use; never changed afterwards.
    static const std::vector<std::pair<std::string, ORVParamValue>>& defaultParams();
    /// The default as text: an integer in decimal, a text as it is, the blank
    /// text for a name that is no key.
    static std::string DefaultText(std::string_view keyName);

    /// Where the three text defaults (LevelList, ShareContent, BonusLevel) live.
    static constexpr const char* kSettingsPath = "Settings/ORVParams";
};

}  // namespace lg
