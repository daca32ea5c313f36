#pragma once
// The skin preview: the root component of the preview template. It shows
// one skin's model, in one pose, under its pose-switch object.

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Game/Character/ModelStateType.h"

namespace lg {

class ModelCtrl;
class SceneObject;
template <typename T>
class TypeBuilder;

class SkinShow3D : public Component {
public:
    /// Resource path of the preview template (the skin collection and the
    /// new-skin screen share it).
    static constexpr const char* kTemplatePath = "Skins/SkinShow3D";

    /// Finds the pose switch among the children.
    void Init();
    /// Replaces the shown model by the skin's, in `modelState`; a skin the
    /// table does not know leaves the preview empty.
    void SetData(int skinId, ModelStateType modelState);

    SceneObject* Model() const { return mModel.Get(); }

    static void DefineType(TypeBuilder<SkinShow3D>& t);

private:
    Handle<ModelCtrl> mModelCtrl;
    Handle<SceneObject> mModel;
};

}  // namespace lg
