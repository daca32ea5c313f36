/*
 * Checks the module's skin, task and diamond tables against facts taken from the game's own data.
 * CheckShippedTables gathers those facts, reloads the three tables and passes all of it to
 * CheckMMOTables. The Level table must be loaded beforehand, because levels are counted from what
 * LevelCfgMgr already holds.
 */
#include "tools/mmocheck/MMOCheck.h"

#include "Framework/Config/LevelCfg.h"
#include "Game/Data/LevelType.h"
#include "Game/Data/UserInfoSettings.h"
#include "Game/Skins/SkinInfoDataConfig.h"
#include "MMO/Data/MMOTableLevelDiamond.h"
#include "MMO/Data/MMOTableSkin.h"
#include "MMO/Data/MMOTableTask.h"

namespace lg::mmocheck {

MMOGameFacts GameFacts(std::string& error) {
    MMOGameFacts facts;
    for (const auto& [id, row] : LevelCfgMgr::Instance().Dict())
        if (id / UserInfoSettings::kLevelIdFactor == int(LevelType::Basic) && id % UserInfoSettings::kLevelIdFactor > 0)
            ++facts.levelCount;
    SkinInfoDataConfig skins;
    if (SkinInfoDataConfig::Load(SkinInfoDataConfig::kDefaultPath, skins, error))
        for (const SkinInfoData& skin : skins.skinInfoData) facts.skinIDs.push_back(skin.ID);
    return facts;
}

std::vector<std::string> CheckShippedTables() {
    std::string error;
    const MMOGameFacts facts = GameFacts(error);
    // Dropping tables loaded earlier makes Instance() read them again from the current resource
    // roots.
    MMOTableSkin::Unload();
    MMOTableTask::Unload();
    MMOTableLevelDiamond::Unload();
    std::vector<std::string> problems =
        CheckMMOTables(MMOTableSkin::Instance(), MMOTableTask::Instance(), MMOTableLevelDiamond::Instance(), facts);
    if (!error.empty()) problems.insert(problems.begin(), "the game's skin table: " + error);
    return problems;
}

}  // namespace lg::mmocheck
