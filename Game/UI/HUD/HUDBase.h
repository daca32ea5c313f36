#pragma once
// Base of a UI item pinned above an object of the game world (a health bar
// over a character). Each refresh projects the target's position, raised by
// `heightOffset` world units, through the camera and places the item there
// in the root canvas. An item without a target or camera hides itself.

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/SceneObject.h"

namespace lg {

class Camera;
class Canvas;
class RectTransform;
class Transform;

class HUDBase : public Component {
public:
    void Init(Transform* pTargetTrans, Canvas* pRootCanvas, Camera* pCamera, float pHOffset);
    void Refresh();
    /// Ends following: only after Init; runs OnDestroy, then drops the target.
    void Destroy();
    /// The target exists and has not been destroyed.
    bool HasTarget() const { return TargetTrans() != nullptr; }
    Transform* TargetTrans() const;
    bool IsInit() const { return isInit; }

    virtual void ResetTarget(Transform* pTargetTrans);

    Handle<RectTransform> rectTrans;
    Handle<Canvas> rootCanvas;
    Handle<Camera> usedCamera;
    float heightOffset = 0;

protected:
    virtual void OnAwake() {}
    virtual void OnInit() {}
    /// Also the engine's hook: it runs when the object is destroyed too.
    void OnDestroy() override {}

    void OnCreate() override;

private:
    Handle<SceneObject> mTarget;
    bool isInit = false;
};

}  // namespace lg
