#pragma once
// The one facade through which the game reads and changes the player's
// saved state: the record (UserData) and a few single saved values. Every
// change is saved at once. It also turns a level number into a level id,
// through a level order that can come from the remote configuration.
// Main thread only.

#include <functional>
#include <vector>

#include "Game/Data/LevelType.h"

namespace lg {

class RandomSource;

class UserInfo {
public:
    static LevelType CurLevelType();
    static void SetCurLevelType(LevelType type);

    /// A copy of the type's progress: change it and store it back with
    /// SetLevelInfoByType. A type the record lacks reads as level 1.
    static LevelInfo GetLevelInfoByType(LevelType type);
    static void SetLevelInfoByType(LevelType type, const LevelInfo& info);

    /// The balance. Setting it saves, then, when it changed, sends
    /// UIEventID::Coin with the change (new - old, an int32_t) as payload.
    static int Key();
    static void SetKey(int value);
    /// SetKey(Key() + change), stopping at the int limits instead of wrapping.
    static void AddKey(int change);

    /// The worn skin; one the installed skin table does not know reads as 0
    /// (a warning, the save file kept aside, the record saved).
    static int CurSkinID();
    static void SetCurSkinID(int skinId);
    /// A copy of the owned skin ids; an empty list is first refilled with 0
    /// and 1. Ids the installed skin table does not know are dropped, as above.
    static std::vector<int> AcquiredSkinList();
    /// Adds a skin the player does not own yet, when the skin table knows it.
    static void AddAcquiredSkinList(int skinID);

    /// Whether the skin table knows a skin id. The game root installs the skin
    /// table's lookup here; until then only ids 0 and 1 can be added (the two
    /// skins every table has) and saved ids are not judged. An empty check
    /// uninstalls it.
    using SkinTableCheck = std::function<bool(int skinId)>;
    static void SetSkinTableCheck(SkinTableCheck check);

    // Single saved values; the first read stores the default.
    static bool IsSound();  // default true
    static void SetIsSound(bool on);
    static bool IsShake();  // default true
    static void SetIsShake(bool on);
    static int MMOLevel();  // default 1: 1 + the number of levels won (a stored value below 1 reads as 1)
    static void SetMMOLevel(int level);
    static bool IsNewPlyaer();  // default true
    static void SetIsNewPlyaer(bool isNew);

    /// The level id of level number `lv` of `type` (type x 100000 + the
    /// number, or the order list's entry for it). A number past the type's
    /// count picks a random level; one below 1 counts as 1.
    static int GetLvIDByLevelType(int lv, LevelType type);
    /// Where that random level comes from; tests seed it.
    static RandomSource& LevelRandom();

    /// Forgets the level orders read in this process (tests).
    static void ResetLevelOrderForTests();

private:
    static inline std::vector<int> remoteLevelOrder;
    static inline std::vector<int> builtInLevelOrder;
};

}  // namespace lg
