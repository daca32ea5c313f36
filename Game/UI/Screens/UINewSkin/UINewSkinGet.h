#pragma once
// The lighter new-skin pop-up: a component on a pop-up template that the
// asset loader instantiates. Its close control closes it and runs DelClose
// once.

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vec3.h"

namespace lg {

class Camera;
class SceneObject;
template <typename T>
class TypeBuilder;

class UINewSkinGet : public Component {
public:
    static constexpr const char* kTemplatePath = "Skins/UINewSkinGet";

    /// Reads the preview camera's position; the skin id is not kept.
    void ShowUI(int skinID);
    /// Click sound, hides and destroys the pop-up, then DelClose.
    void Close();

    Vec3 posOffset{0, -1.5f, 2};
    Vec3 rotationOffset{0, 180, 0};
    float PreviewScale = 1;
    Handle<Camera> skinShowCamera;
    Handle<SceneObject> mPreview;
    std::function<void()> DelClose;

    static void DefineType(TypeBuilder<UINewSkinGet>& t);
};

}  // namespace lg
