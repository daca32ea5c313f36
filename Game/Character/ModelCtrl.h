#pragma once
// The pose switch of a skin model: of the model's three pose objects (named
// like the ModelStateType values) exactly one is shown. Used by the character
// in a level and by the skin preview.

#include <array>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/SceneObject.h"
#include "Game/Character/ModelStateType.h"

namespace lg {

class ModelCtrl : public Component {
public:
    static constexpr int kPoseCount = 3;

    /// Adopts a skin model (root -> one model -> three poses) and shows one
    /// pose. A model of another shape is refused with an error line and
    /// leaves the pose set as it was.
    void Init(SceneObject* skinRoot, ModelStateType stateType);
    /// Shows the pose and hides the others; a missing pose is an error line.
    /// Before a model has been adopted it does nothing.
    void SetState(ModelStateType stateType);

    /// The pose shown last by SetState.
    ModelStateType State() const { return mState; }
    bool HasPoses() const { return mHasPoses; }

    std::array<Handle<SceneObject>, kPoseCount> poses;
    Handle<SceneObject> skin;

private:
    bool mHasPoses = false;
    ModelStateType mState = ModelStateType::idle;
};

}  // namespace lg
