#pragma once
// The saved player record: the currency balance, the skins, and the progress
// per level type. It lives in the save package under its saved-state base;
// the game reads and changes it through UserInfo, which saves after every
// change.

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <vector>

#include "Framework/Storage/StorageBase.h"
#include "Game/Data/LevelType.h"

namespace lg {

class UserData : public StorageBase<UserData> {
public:
    static constexpr const char* kStorageName = "UserData";

    LevelType curLevelType = LevelType::Basic;
    std::map<LevelType, LevelInfo> LevelTypeInfoDic;
    int Key = 0;  // the one currency balance (coins, keys, diamonds: the same value)
    int CurSkinID = 0;
    std::vector<int> AcquiredSkinList;

    void InitFirstDefault() override;
    /// A new player: balance 0, skins 0 and 1 owned, skin 0 worn, level 1 of every type.
    void NewData();

    /// Reads a stored record field by field (the saved-state base calls it).
    /// A missing field keeps its constructor value (a record from an older
    /// build); a damaged one falls back to it, a number out of range is
    /// clamped (a balance below 0, a highest level outside 1 to the type's
    /// count + 1); a current level that is damaged, missing or outside the
    /// type's levels resumes at the highest level reached; a bad or repeated
    /// skin id is dropped. Each is one line in `problems`. False when nothing
    /// is readable (the record is no object).
    static bool ReadSaved(const nlohmann::json& j, UserData& out, std::vector<std::string>& problems);
};

void to_json(nlohmann::json& j, const UserData& data);
/// The strict form of ReadSaved: throws at a record that is not whole.
void from_json(const nlohmann::json& j, UserData& data);
void to_json(nlohmann::json& j, const LevelInfo& info);

}  // namespace lg
