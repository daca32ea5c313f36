/*
 * Registers the names of the LevelState values, which LevelStateName then uses to turn a value
 * into text.
 */
#include "Game/UI/Screens/UILevelList/LevelState.h"

#include "Engine/Core/EnumInfo.h"

namespace lg {

LG_REGISTER_ENUM(LevelState, {{"Finished", LevelState::Finished},
                              {"Current", LevelState::Current},
                              {"UnFinished", LevelState::UnFinished}});

std::string LevelStateName(LevelState state) { return EnumInfo::Name(state); }

}  // namespace lg
