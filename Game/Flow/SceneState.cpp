/*
 * Ties each scene state to the name under which its scene is loaded.
 */
#include "Game/Flow/SceneState.h"

#include "Engine/Core/EnumInfo.h"

namespace lg {

LG_REGISTER_ENUM(SceneState, {{"Start", SceneState::Start}, {"Main", SceneState::Main}, {"Game", SceneState::Game}});

std::string SceneName(SceneState state) { return EnumInfo::Name(state); }

}  // namespace lg
