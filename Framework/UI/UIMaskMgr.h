#pragma once
// The modal mask: one full-screen panel in the pop-up layer that is put
// under the newest pop-up form, coloured by the form's mask kind, and that
// takes the touches meant for what lies beneath (even when transparent).
// While a pop-up is shown the UI camera's depth is raised.
//
// The camera is held weakly: a destroyed camera is never touched again. It
// is reached through CameraAccess, which by default is the renderer's main
// camera (Camera::Main() and its depth); a test may install another, and an
// empty access restores the default.

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Framework/UI/UIType.h"

namespace lg {

class SceneObject;

class UIMaskMgr : public Component {
public:
    /// How the mask finds the main camera and reads and writes its depth;
    /// all three or none (the default).
    struct CameraAccess {
        std::function<Component*()> mainCamera;
        std::function<float(const Component&)> depth;
        std::function<void(Component&, float)> setDepth;
    };
    static void SetCameraAccess(CameraAccess access);

    static UIMaskMgr* GetInstance();

    void SetMaskWindow(SceneObject* goDisplayUIForms, UIFormLucenyType lucenyType);
    void CancelMaskWindow();

    /// The mask colour of each kind (Pentrate leaves it unchanged).
    static Color MaskColor(UIFormLucenyType kind);
    SceneObject* MaskPanel() const { return _GoMaskPanel.Get(); }
    Component* UICamera() const { return _UICamera.Get(); }
    float OriginalUICameraDepth() const { return _OriginalUICameralDepth; }

protected:
    void OnCreate() override;

private:
    Handle<SceneObject> _GoCanvasRoot;
    Handle<SceneObject> _TraUIScriptsNode;
    Handle<SceneObject> _GoTopPanel;
    Handle<SceneObject> _GoMaskPanel;
    Handle<Component> _UICamera;
    float _OriginalUICameralDepth = 0;
};

}  // namespace lg
