/*
 * Loads the game's settings record from its resource path; after a failed load TestName stays
 * empty.
 */
#include "Framework/Util/GameConfig.h"

#include "Engine/Template/Register.h"
#include "Framework/Util/CommonConst.h"
#include "Framework/Util/SettingsRecord.h"

namespace lg {

GameConfig GameConfig::Load() { return LoadSettings<GameConfig>(CommonConst::kGameConfigPath); }

LG_REGISTER_RECORD(GameConfig) { r.Field("TestName", &GameConfig::TestName); }

}  // namespace lg
