#pragma once
// The game's ad facade: rewarded ads that tell the player when they pay
// nothing, interstitials, and level tracking (the level being played drives
// the level-start and level-end analytics and tells the reward module that a
// level starts). It paces nothing: every request goes to the SDK.
//
// All state is process-wide, so it is called as ADHelper::PlayRV(...);
// ADHelper::Instance() gives the same operations through one object.

#include <functional>
#include <string>

#include "SDK/IVType.h"
#include "SDK/ORVAdPositions.h"

namespace lg {

class ADHelper {
public:
    static ADHelper* Instance();

    /// Language-table id of the tip shown when a rewarded ad paid nothing.
    static constexpr const char* kAdFailedKey = "Tip_AdFailed";

    /// A rewarded ad; `rewardSuccCallback` runs only when the ad paid out,
    /// otherwise the ad-failed tip shows.
    static void PlayRV(ORVRVPositionName posInfo, std::function<void()> rewardSuccCallback);
    /// An interstitial; `callback` runs once it has closed or failed to show.
    static void PlayIV(ORVIVAdPositionName adPos, std::function<void()> callback, IVType IvADtype);
    /// Shows the localised text of `langkey` as a toast (the module's own while its screens are on).
    static void ShowTip(const std::string& langkey);

    /// A level with this id starts; the same id again reports nothing.
    static void EnterLevel(int enterLvNum);
    /// The level is left; a win sends the level-success event.
    static void ExitLevel(bool isWin2Exit);
    static void EnterGameLauncher(int enterLvNum);
    /// The game scene is left: the back event for the last level, and level tracking starts over.
    static void ExitGameLauncher();

    /// The remote number of levels without an interstitial at first entry; nothing reads it.
    static int firstEnterGameNoIvLvNum();

    /// The level id being played, -1 when none.
    static inline int curLevelNum = -1;
    static inline int enteredLevelId = 0;

    /// Level tracking back to its start (tests).
    static void ResetForTests();
};

}  // namespace lg
