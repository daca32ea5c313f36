#include "Game/UI/Screens/Currency/LoadAssetTool.h"

#include <memory>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Template/Resources.h"
#include "Engine/Template/Template.h"
#include "Framework/Config/BlankText.h"
#include "Game/UI/Screens/Currency/CurrencyShow.h"

namespace lg {
namespace {
// What a copy's name may carry after its template's name; removed on placing.
constexpr std::string_view kCopyNameMarker = "(Clone)";
}  // namespace

std::string LoadAssetTool::NormalizeName(std::string name) {
    for (size_t at = name.find(kCopyNameMarker); at != std::string::npos; at = name.find(kCopyNameMarker, at))
        name.replace(at, kCopyNameMarker.size(), kBlankText);
    return name;
}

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
    const std::string path = kSkinModelPathPrefix + std::to_string(skinId);
    std::shared_ptr<const Template> skin = Resources::Exists<Template>(path) ? Resources::Load<Template>(path) : nullptr;
    if (!skin) {
        Log::Error("LoadAssetTool: no skin model for skin {}", skinId);
        return false;
    }
    SceneObject* made = skin->Instantiate(nullptr);
    if (!made) return false;
    made->SetName(NormalizeName(made->Name()));
    model = &made->GetTransform();
    return true;
}

}  // namespace lg
