/*
 * Turns template paths and skin ids into placed objects. The two currency bursts differ only in
 * their path and meet in the private ShowAnim, which adds the shared end scale and spread. That
 * method and the new-skin pop-up both go through Place, which returns a component or null, so each
 * caller tests the result before using it. Skin models take a separate route through SkinModels.
 */
#include "Game/UI/Screens/Currency/LoadAssetTool.h"

#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Template/Template.h"
#include "Game/Character/SkinModels.h"
#include "Game/Hint/HintLinks.h"
#include "Game/UI/Screens/Currency/CurrencyShow.h"
#include "Game/UI/Screens/UINewSkin/UINewSkinGet.h"

namespace lg {

namespace {

/// A copy of the template at `path` under `parent` whose root carries a T;
/// null (logged) when the template does not load or lacks it. Templates
/// load once and stay in the resource cache for the rest of the run.
template <typename T>
T* Place(const char* path, SceneObject* parent, const char* what, const char* type) {
    std::string error;
    std::shared_ptr<const Template> made = Resources::Load<Template>(path, &error);
    if (!made) {
        Log::Error("LoadAssetTool: the {} '{}' does not load: {}", what, path, error);
        return nullptr;
    }
    // The component can be checked only on a live copy, so a copy without it is destroyed again
    // below and the caller gets null with nothing left under the parent.
    SceneObject* object = made->Instantiate(parent);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) {
        Log::Error("LoadAssetTool: the {} '{}' has no {} on its root", what, path, type);
        if (object) Destroy(object);
    }
    return component;
}

}  // namespace

void LoadAssetTool::ShowAnim(const char* path, Vec2 start, Vec2 end, SceneObject* parent,
                             std::function<void()> callback, int count) {
    // When Place returns null no flight starts, and the callback is released without being run.
    if (CurrencyShow* show = Place<CurrencyShow>(path, parent, "currency fly template", "CurrencyShow"))
        show->ShowAnim(start, end, kEndScale, std::move(callback), count, kSpreadRange);
}

void LoadAssetTool::ShowMoneyGetAnim(Vec2 start, Vec2 end, SceneObject* parent, std::function<void()> callback,
                                     int count) {
    ShowAnim(kMoneyShowPath, start, end, parent, std::move(callback), count);
}

void LoadAssetTool::ShowRobuxGetAnim(Vec2 start, Vec2 end, SceneObject* parent, std::function<void()> callback,
                                     int count) {
    ShowAnim(kRobuxShowPath, start, end, parent, std::move(callback), count);
}

UINewSkinGet* LoadAssetTool::ShowUINewSkinGet(int skinID, SceneObject* parent, std::function<void()> closeCallback) {
    UINewSkinGet* get = Place<UINewSkinGet>(UINewSkinGet::kTemplatePath, parent, "new-skin pop-up", "UINewSkinGet");
    if (!get) return nullptr;
    get->ShowUI(skinID);
    // Set after ShowUI has returned, so the callback is not yet in place while ShowUI runs.
    get->DelClose = std::move(closeCallback);
    return get;
}

bool LoadAssetTool::LoadModelSkin(int skinId, Transform*& model) {
    // Cleared first, so that a caller who gets false holds null and not a pointer from an earlier
    // call.
    model = nullptr;
    SceneObject* made = SkinModels::LoadModelSkin(skinId);  // logs a skin without a model
    if (!made) return false;
    made->SetName(HintLinks::NormalizeLevelName(made->Name()));
    model = &made->GetTransform();
    return true;
}

}  // namespace lg
