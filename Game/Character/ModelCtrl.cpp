/*
 * Binds pose objects to enum slots by name, then shows one by toggling active flags. Init checks
 * the model's shape before it touches the poses, and SetState works on whatever set was adopted
 * last.
 */
#include "Game/Character/ModelCtrl.h"

#include "Engine/Core/Log.h"
#include "Engine/Template/Register.h"

namespace lg {

void ModelCtrl::Init(SceneObject* skinRoot, ModelStateType stateType) {
    // Kept even when the model is refused below; only the poses stay as they were.
    skin = skinRoot;
    if (!skinRoot) {
        Log::Error("ModelCtrl on '{}': no skin model to adopt", Owner().Path());
        return;
    }
    if (skinRoot->ChildCount() != 1) {
        Log::Error("ModelCtrl: skin '{}' must hold exactly one model, it holds {}",
                   skinRoot->Name(), skinRoot->ChildCount());
        return;
    }
    SceneObject* model = skinRoot->Child(0);
    if (model->ChildCount() != kPoseCount) {
        Log::Error("ModelCtrl: model '{}' must hold {} poses, it holds {}", model->Name(),
                   kPoseCount, model->ChildCount());
        return;
    }
    // Old handles are cleared first, so a state that no child is named after gets an empty slot
    // instead of one pointing into the previous model.
    poses = {};
    for (size_t i = 0; i < model->ChildCount(); ++i) {
        SceneObject* pose = model->Child(i);
        for (int state = 0; state < kPoseCount; ++state)
            if (pose->Name() == EnumInfo::Name(ModelStateType(state))) poses[size_t(state)] = pose;
    }
    mHasPoses = true;
    SetState(stateType);
}

void ModelCtrl::SetState(ModelStateType stateType) {
    if (!mHasPoses) return;
    mState = stateType;
    for (int i = 0; i < kPoseCount; ++i) {
        SceneObject* pose = poses[size_t(i)].Get();
        if (!pose) {
            Log::Error("ModelCtrl on '{}': pose '{}' is missing", Owner().Path(),
                       EnumInfo::Name(ModelStateType(i)));
            // Goes on, so the remaining poses are still switched.
            continue;
        }
        pose->SetActive(i == int(stateType));
    }
}

LG_REGISTER_COMPONENT(ModelCtrl) {}

}  // namespace lg
