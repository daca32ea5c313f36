/*
 * Gives skin code one table to read, whether or not an application root exists.
 */
#include "Game/Skins/SkinTable.h"

#include "Engine/Core/Log.h"
#include "Game/Data/UserInfo.h"
#include "Game/Flow/GameController.h"

namespace lg {

SkinInfoDataConfig& PlayerSkinTable() {
    if (GameController* root = GameController::Instance()) return root->PlayerSkinInfoData();
    // The fallback loads on first use only; a failed load is logged once and the empty table is
    // kept.
    static SkinInfoDataConfig table = [] {
        SkinInfoDataConfig loaded;
        std::string error;
        if (!SkinInfoDataConfig::Load(SkinInfoDataConfig::kDefaultPath, loaded, error)) Log::Error("{}", error);
        return loaded;
    }();
    return table;
}

void InstallSkinTableCheck() {
    // The table is fetched on each check, not captured.
    UserInfo::SetSkinTableCheck([](int skinId) {
        SkinInfoData cfg;
        return PlayerSkinTable().GetSkinCfg(skinId, cfg);
    });
}

}  // namespace lg
