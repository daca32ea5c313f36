/*
 * Builds a skin's model from its template under the pose switch and passes it on to be posed. Init
 * must run before SetData, which shows nothing without the pose switch.
 */
#include "Game/Skins/SkinShow3D.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Template/Register.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Character/ModelCtrl.h"
#include "Game/Level/BasicLevelLogic.h"
#include "Game/Skins/SkinTable.h"

namespace lg {
void SkinShow3D::Init() {
    mModelCtrl = Owner().GetComponentInChildren<ModelCtrl>(true);
    if (!mModelCtrl) Log::Error("SkinShow3D: no pose switch in the preview '{}'", Owner().Name());
}

void SkinShow3D::SetData(int skinId, ModelStateType modelState) {
    // The old model goes first, so each early return below leaves the preview empty.
    if (SceneObject* old = mModel.Get()) Destroy(old);
    mModel.Reset();
    SkinInfoData cfg;
    if (!PlayerSkinTable().GetSkinCfg(skinId, cfg)) return;
    ModelCtrl* poses = mModelCtrl.Get();
    if (!poses) return;
    SceneObject* model = cfg.skinTemplate.Instantiate(&poses->Owner());
    if (!model) return;
    // Without a running level logic the model keeps the name it was instantiated with.
    if (BasicLevelLogic* runner = BasicLevelLogic::Instance()) model->SetName(runner->NormalizedName(model->Name()));
    // UI models are placed by anchor, others by local position.
    if (auto* rect = model->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, 0});
    else model->GetTransform().SetLocalPosition({0, 0});
    mModel = model;
    poses->Init(model, modelState);
}

void SkinShow3D::DefineType(TypeBuilder<SkinShow3D>&) {}

LG_REGISTER_COMPONENT(SkinShow3D) { SkinShow3D::DefineType(t); }

}  // namespace lg
