/*
 * Projects a world object's position to the screen and writes it to a UI item as a local position.
 * Init stores the target, canvas, camera and offset and places the item once; from then on the
 * item moves only when Refresh is called, which HUDComponent does each late update. Destroy undoes
 * Init and works once per Init.
 */
#include "Game/UI/HUD/HUDBase.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace lg {

void HUDBase::OnCreate() {
    rectTrans = GetComponent<RectTransform>();
    if (!rectTrans) {
        Log::Error("HUD item '{}' has no RectTransform; it cannot be placed", Owner().Name());
        return;
    }
    OnAwake();
}

Transform* HUDBase::TargetTrans() const {
    SceneObject* target = mTarget.Get();
    return target ? &target->GetTransform() : nullptr;
}

void HUDBase::ResetTarget(Transform* pTargetTrans) { mTarget = pTargetTrans ? &pTargetTrans->Owner() : nullptr; }

void HUDBase::Init(Transform* pTargetTrans, Canvas* pRootCanvas, Camera* pCamera, float pHOffset) {
    if (!pTargetTrans) {
        Log::Error("HUD item '{}': Init without a target; nothing changes", Owner().Name());
        return;
    }
    ResetTarget(pTargetTrans);
    rootCanvas = pRootCanvas;
    usedCamera = pCamera;
    heightOffset = pHOffset;
    isInit = true;
    // Placed before the hook, so OnInit sees the item in position, or already hidden.
    Refresh();
    OnInit();
}

void HUDBase::Refresh() {
    Transform* target = TargetTrans();
    Camera* camera = usedCamera.Get();
    if (!target || !camera) {
        // Refresh only hides; ShowHUDNamed switches an item on before calling Init.
        Owner().SetActive(false);
        return;
    }
    // The offset is added in world space: a target at (3, 2) with offset 1.5 projects (3, 3.5).
    Vec2 screen = camera->WorldToScreenPoint(target->Position() + Vec2{0, 1} * heightOffset);
    // Into the space the item's position is kept in: its parent's rectangle,
    // which the HUD stretches over the root canvas; the root's without one.
    RectTransform* space = nullptr;
    if (SceneObject* parent = Owner().Parent()) space = parent->GetComponent<RectTransform>();
    if (!space)
        if (Canvas* canvas = rootCanvas.Get()) space = canvas->GetComponent<RectTransform>();
    Vec2 local;
    if (!space || !space->PixelToLocal(screen, local)) return;
    // Settle the rectangle's own placement first, so the layout pass keeps this position.
    if (RectTransform* own = rectTrans.Get()) own->Sync();
    GetTransform().SetLocalPosition(local);
}

void HUDBase::Destroy() {
    if (!isInit) return;
    // Cleared first, so a Destroy called from the hook returns at once; the hook still sees the
    // target.
    isInit = false;
    OnDestroy();
    ResetTarget(nullptr);
}

LG_REGISTER_COMPONENT(HUDBase) {
    t.Field("heightOffset", &HUDBase::heightOffset);
    t.Call("Refresh", &HUDBase::Refresh);
    t.Call("Destroy", &HUDBase::Destroy);
}

}  // namespace lg
