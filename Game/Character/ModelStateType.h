#pragma once
// The character's poses. A value's name is also the name of the pose object
// in a skin model.

namespace lg {

enum class ModelStateType { idle = 0, victory = 1, die = 2 };

}  // namespace lg
