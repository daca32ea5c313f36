#pragma once
// Save-package keys of the player's single saved values, and the built-in
// level order. The keys name data on players' devices: never change them.

#include "Framework/Config/BlankText.h"
#include "Game/Data/LevelType.h"

namespace lg::UserInfoSettings {

inline constexpr const char* kIsSoundKey = "UserInfo_IsSound";
inline constexpr const char* kIsShakeKey = "UserInfo_IsShake";
inline constexpr const char* kMMOLevelKey = "UserInfo_MMOLevel";
inline constexpr const char* kIsNewPlayerKey = "UserInfo_IsNewPlayer";

/// Level numbers separated by ","; the same blank text as the remote
/// default, so the basic levels play in their own order unless the remote
/// configuration sends one.
inline constexpr std::string_view kBuiltInLevelOrderText = kBlankText;

inline constexpr int kBasicLevelCount = 80;
inline constexpr int kOtherLevelCount = 60;
inline constexpr int kLevelIdFactor = 100000;

/// How many levels a level type has.
constexpr int LevelCount(LevelType type) { return type == LevelType::Basic ? kBasicLevelCount : kOtherLevelCount; }

}  // namespace lg::UserInfoSettings
