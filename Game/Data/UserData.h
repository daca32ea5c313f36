#pragma once
// The saved player record: the currency balance, the skins, and the progress
// per level type. It lives in the save package under its saved-state base;
// the game reads and changes it through UserInfo, which saves after every
// change.

#include <nlohmann/json_fwd.hpp>

#include <map>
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
};

/// The record in the save file. Fields that are missing keep their
/// constructor values (a record from an older build); fields of the wrong
/// kind make the record unreadable, and the saved-state base starts afresh.
void to_json(nlohmann::json& j, const UserData& data);
void from_json(const nlohmann::json& j, UserData& data);
void to_json(nlohmann::json& j, const LevelInfo& info);
void from_json(const nlohmann::json& j, LevelInfo& info);

}  // namespace lg
