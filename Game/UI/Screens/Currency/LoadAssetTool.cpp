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

namespace lg {

void LoadAssetTool::ShowAnim(const char* path, Vec2 start, Vec2 end, SceneObject* parent,
                             std::function<void()> callback, int count) {
    // Loaded once and kept by the resource cache for the rest of the run.
    std::string error;
    std::shared_ptr<const Template> fly = Resources::Load<Template>(path, &error);
    if (!fly) {
        Log::Error("LoadAssetTool: the currency fly template '{}' does not load: {}", path, error);
        return;
    }
    SceneObject* made = fly->Instantiate(parent);
    CurrencyShow* show = made ? made->GetComponent<CurrencyShow>() : nullptr;
    if (!show) {
        Log::Error("LoadAssetTool: '{}' has no CurrencyShow on its root", path);
        if (made) Destroy(made);
        return;
    }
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

bool LoadAssetTool::LoadModelSkin(int skinId, Transform*& model) {
    model = nullptr;
    SceneObject* made = SkinModels::LoadModelSkin(skinId);  // logs a skin without a model
    if (!made) return false;
    made->SetName(HintLinks::NormalizeLevelName(made->Name()));
    model = &made->GetTransform();
    return true;
}

}  // namespace lg
