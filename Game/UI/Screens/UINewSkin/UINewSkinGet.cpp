/*
 * Closes the pop-up and reports it through the one-shot DelClose callback. Close is registered by
 * name alongside the fields, so template data can refer to it.
 */
#include "Game/UI/Screens/UINewSkin/UINewSkinGet.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Template/Register.h"
#include "Framework/UI/SysDefine.h"
#include "Framework/UI/UISound.h"

namespace lg {

void UINewSkinGet::ShowUI(int) {
    if (Camera* camera = skinShowCamera.Get()) (void)camera->GetTransform().Position();
}

void UINewSkinGet::Close() {
    UISound::Play(SysDefine::SYS_BUTTON_CLICK_AUDIO);
    Owner().SetActive(false);
    if (SceneObject* preview = mPreview.Get()) Destroy(preview);
    Destroy(&Owner());
    // Moved out first: the callback may open another pop-up with a new one.
    std::function<void()> close = std::move(DelClose);
    // The standard does not promise that a moved-from std::function is empty, so it is cleared by
    // hand; a second Close then finds no callback to run.
    DelClose = nullptr;
    if (close) close();
}

void UINewSkinGet::DefineType(TypeBuilder<UINewSkinGet>& t) {
    t.Field("PreviewScale", &UINewSkinGet::PreviewScale);
    t.Field("skinShowCamera", &UINewSkinGet::skinShowCamera);
    t.Call("Close", &UINewSkinGet::Close);
}

LG_REGISTER_COMPONENT(UINewSkinGet) { UINewSkinGet::DefineType(t); }

}  // namespace lg
