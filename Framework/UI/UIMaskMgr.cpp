/*
 * Places one shared mask panel behind the pop-up being shown and raises the camera depth while it
 * is up. OnCreate looks up the canvas, the panel and the camera once, so the canvas must be loaded
 * before the first GetInstance. SetMaskWindow and CancelMaskWindow then work on those handles and
 * skip whichever is empty. The camera is reached through a replaceable set of functions shared by
 * the class.
 */
#include "Framework/UI/UIMaskMgr.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Image.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Framework/UI/SysDefine.h"

namespace lg {
namespace {

Handle<UIMaskMgr> _Instance;

UIMaskMgr::CameraAccess MainCameraAccess() {
    // The two depth functions cast without a check, so they may only be given the component that
    // the first one returns.
    return {[]() -> Component* { return Camera::Main(); },
            [](const Component& c) { return static_cast<const Camera&>(c).Depth(); },
            [](Component& c, float depth) { static_cast<Camera&>(c).SetDepth(depth); }};
}

UIMaskMgr::CameraAccess& Access() {
    static UIMaskMgr::CameraAccess access = MainCameraAccess();
    return access;
}

constexpr float kDepthStep = 100.0f;

}  // namespace

void UIMaskMgr::SetCameraAccess(CameraAccess access) {
    // The three functions are replaced as a set; if one is missing, the main camera set is used,
    // so functions for different camera types never mix.
    bool complete = access.mainCamera && access.depth && access.setDepth;
    Access() = complete ? std::move(access) : MainCameraAccess();
}

UIMaskMgr* UIMaskMgr::GetInstance() {
    if (!_Instance) _Instance = SceneObject::Create(SysDefine::SYS_UIMASKMGR_OBJECT)->AddComponent<UIMaskMgr>();
    return _Instance.Get();
}

Color UIMaskMgr::MaskColor(UIFormLucenyType kind) {
    switch (kind) {
        case UIFormLucenyType::Lucency: return {1, 1, 1, 0};
        // Channels are given out of 255: alpha 50 becomes about 0.2 here, and 200 about 0.78 for
        // the darker mask below.
        case UIFormLucenyType::Translucence: return {220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 50 / 255.0f};
        case UIFormLucenyType::ImPenetrable: return {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 200 / 255.0f};
        // SetMaskWindow switches the panel off for this kind and asks for no colour; the fallback
        // is fully transparent.
        case UIFormLucenyType::Pentrate: break;
    }
    return {1, 1, 1, 0};
}

void UIMaskMgr::OnCreate() {
    SceneObject* canvas = SceneNodeHelp::FindWithTag(SysDefine::SYS_TAG_CANVAS);
    _GoCanvasRoot = canvas;
    if (!canvas) Log::Error("UIMaskMgr: no object tagged '{}'; masks stay off", SysDefine::SYS_TAG_CANVAS);
    // With a null canvas the search returns null, so the handles stay empty and the mask steps are
    // skipped.
    _TraUIScriptsNode = SceneNodeHelp::FindTheChildNode(canvas, SysDefine::SYS_SCRIPTMANAGER_NODE);
    if (SceneObject* scripts = _TraUIScriptsNode.Get()) SceneNodeHelp::AddChildNodeToParentNode(scripts, &Owner());
    _GoTopPanel = canvas;
    _GoMaskPanel = SceneNodeHelp::FindTheChildNode(canvas, SysDefine::SYS_MASK_PANEL_NODE);
    if (canvas && !_GoMaskPanel) Log::Error("UIMaskMgr: the canvas has no mask panel '{}'", SysDefine::SYS_MASK_PANEL_NODE);

    Component* camera = Access().mainCamera ? Access().mainCamera() : nullptr;
    if (!camera) {
        Log::Error("UIMaskMgr: there is no main camera; its depth stays as it is");
        return;
    }
    _UICamera = camera;
    // Remembered before the first raise, as the value CancelMaskWindow goes back to.
    if (Access().depth) _OriginalUICameralDepth = Access().depth(*camera);
}

void UIMaskMgr::SetMaskWindow(SceneObject* goDisplayUIForms, UIFormLucenyType lucenyType) {
    if (SceneObject* top = _GoTopPanel.Get()) top->SetAsLastSibling();
    SceneObject* mask = _GoMaskPanel.Get();
    if (mask) {
        if (lucenyType == UIFormLucenyType::Pentrate) {
            if (mask->ActiveSelf()) mask->SetActive(false);
        } else {
            mask->SetActive(true);
            if (auto* image = mask->GetComponent<Image>()) image->SetColor(MaskColor(lucenyType));
        }
        mask->SetAsLastSibling();
    }
    // Comes after the mask's own move, so when both share a parent the form ends up last with the
    // mask directly before it. The other order would put the mask over the form.
    if (goDisplayUIForms) goDisplayUIForms->SetAsLastSibling();
    // Raises add up from the current depth. Starting at 0, pop-up A gives 100 and B on top gives
    // 200; closing B resets to 0, and redisplaying A brings it to 100 again.
    if (Component* camera = _UICamera.Get(); camera && Access().depth && Access().setDepth)
        Access().setDepth(*camera, Access().depth(*camera) + kDepthStep);
}

void UIMaskMgr::CancelMaskWindow() {
    if (SceneObject* top = _GoTopPanel.Get()) top->SetAsFirstSibling();
    if (SceneObject* mask = _GoMaskPanel.Get(); mask && mask->ActiveSelf()) mask->SetActive(false);
    // Restores the remembered depth in one step, however many raises came before.
    if (Component* camera = _UICamera.Get(); camera && Access().setDepth)
        Access().setDepth(*camera, _OriginalUICameralDepth);
}

LG_REGISTER_COMPONENT(UIMaskMgr) {}

}  // namespace lg
