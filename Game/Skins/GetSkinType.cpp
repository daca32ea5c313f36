/*
 * Registers the texts of both skin enums; the skin table's getType field is written with them, as
 * in "FREE".
 */
#include "Game/Skins/GetSkinType.h"

#include "Engine/Core/EnumInfo.h"

namespace lg {

LG_REGISTER_ENUM(GetSkinType,
                 {{"FREE", GetSkinType::FREE}, {"AD", GetSkinType::AD}, {"LevelReward", GetSkinType::LevelReward}});
LG_REGISTER_ENUM(SkinState,
                 {{"Acquired", SkinState::Acquired}, {"Unlock", SkinState::Unlock}, {"Lock", SkinState::Lock}});

}  // namespace lg
