#pragma once
// The scene states of the game. A value's name is the name of its scene.

#include <string>

namespace lg {

enum class SceneState { Start = 0, Main = 1, Game = 2 };

/// "Start", "Main" or "Game": the scene that belongs to the state.
std::string SceneName(SceneState state);

}  // namespace lg
