#pragma once
// The skin table: the records in table order and an id index over the
// records the collection shows. The collection is a short one: the index
// holds the first kIndexedRecords records only, so they are the skins that
// can be looked up, owned and worn. A table with fewer records is a load
// error.
//
// Written as a settings file (Skins/SkinInfoDataConfig.json):
//   {"skinInfoData": [{"ID": 0, "skinTemplate": "Skins/Models/Skin_0",
//                      "icon": "Sprites/Character/Skin_0/icon.svg",
//                      "getType": "FREE", "getValue": 0}, ...]}
// A component field of this type is written as the table's resource path.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Template/FieldCodec.h"
#include "Game/Skins/SkinInfoData.h"

namespace lg {

class SkinInfoDataConfig {
public:
    static constexpr int kIndexedRecords = 2;
    static constexpr const char* kDefaultPath = "Skins/SkinInfoDataConfig";

    std::vector<SkinInfoData> skinInfoData;
    std::map<int, SkinInfoData> mCfgDic;

    /// Rebuilds the id index from the first records unless it already holds
    /// kIndexedRecords entries. A later equal id replaces an earlier one.
    void CheckCfgDic();
    bool GetSkinCfg(int key, SkinInfoData& cfg);
    /// The number of skins in the index (the collection's cells).
    int SkinCount();
    bool IsShowAllSkins() const { return false; }
    /// The greatest level of a LevelReward record, and at least 1.
    int GetLevelRewardMaxLv() const;
    /// The first LevelReward record earned at level `lv`; skinID is 0 when none.
    bool GetSkinIDByGetValue(int lv, int& skinID) const;

    /// Reads the table at `path`. False with `error` set (not logged) when the
    /// file is missing or bad, or holds fewer than kIndexedRecords records.
    static bool Load(std::string_view path, SkinInfoDataConfig& out, std::string& error);
};

/// A component field naming the table by resource path; a table that does
/// not load fails the template.
template <>
struct FieldCodec<SkinInfoDataConfig> {
    static void Read(const Json& j, SkinInfoDataConfig& out, LoadContext& ctx);
};

}  // namespace lg
