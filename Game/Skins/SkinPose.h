#pragma once
// Shows one pose of a skin model: the model's root holds one child (the
// model), which holds the pose objects named after the poses.

#include "Game/Character/ModelStateType.h"

namespace lg {

class SceneObject;

/// Shows the pose object of `pose` and hides the other two; false (logged)
/// when the model is not shaped as a skin model.
bool ShowSkinPose(SceneObject& skin, ModelStateType pose);

}  // namespace lg
