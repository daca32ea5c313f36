/*
 * Checks the model's shape first, then toggles its pose objects by name. A model that fails a
 * shape check is left as it was.
 */
#include "Game/Skins/SkinPose.h"

#include "Engine/Core/EnumInfo.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

namespace lg {

bool ShowSkinPose(SceneObject& skin, ModelStateType pose) {
    if (skin.ChildCount() != 1) {
        Log::Error("Skin model '{}' must hold exactly one model, it holds {}", skin.Name(), skin.ChildCount());
        return false;
    }
    SceneObject* model = skin.Child(0);
    if (model->ChildCount() != 3) {
        Log::Error("Skin model '{}' must hold 3 poses, it holds {}", skin.Name(), model->ChildCount());
        return false;
    }
    bool found = false;
    // The loop goes on after a match because the other poses still have to be hidden. If no name
    // matches, all three end up hidden and the result is false.
    for (size_t i = 0; i < model->ChildCount(); ++i) {
        SceneObject* child = model->Child(i);
        bool shown = child->Name() == EnumInfo::Name(pose);
        found = found || shown;
        child->SetActive(shown);
    }
    if (!found) Log::Error("Skin model '{}' has no pose '{}'", skin.Name(), EnumInfo::Name(pose));
    return found;
}

}  // namespace lg
