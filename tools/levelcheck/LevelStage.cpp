#include "tools/levelcheck/LevelStage.h"

#include "Engine/Core/Layers.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Template/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"
#include "Game/Drawing/LinesDrawer.h"

namespace lg::levelcheck {

ScreenButtons::ScreenButtons(const SceneObject& form) {
    std::vector<lg::Button*> buttons;
    form.GetComponentsInChildren<Button>(buttons, /*includeInactive=*/true);
    for (lg::Button* b : buttons)
        if (auto* rect = b->GetComponent<RectTransform>()) mButtons.push_back({b->Owner().Name(), rect->PixelRect()});
}

std::string ScreenButtons::At(Vec2 world) const {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const Vec2 pixel = camera->WorldToScreenPoint(world);
    for (const Entry& b : mButtons)
        if (b.pixels.Contains(pixel)) return b.name;
    return {};
}

HintRules MakeHintRules(const LinesDrawer& drawer, const ScreenButtons& buttons) {
    HintRules rules;
    rules.minLength = drawer.MinLength;
    rules.maxLength = drawer.MaxLength;
    rules.isBlocked = [&drawer](Vec2 p) { return drawer.IsBlocked(p); };
    rules.buttonAt = [&buttons](Vec2 p) { return buttons.At(p); };
    return rules;
}

LevelStage::LevelStage() {
    mWorld = std::make_unique<World>();
    mWorld->System<Screen>().SetWindowSize({kWindowWidth, kWindowHeight});
    if (!mWorld->LoadSceneNow(kGameScene)) {
        mError = std::string("the scene ") + kGameScene + " does not load";
        return;
    }
    if (!LinesDrawer::Instance() || !Camera::Main()) {
        mError = std::string("the scene ") + kGameScene + " has no line drawer or no main camera";
        return;
    }
    std::string error;
    auto canvasTemplate = Resources::Load<Template>(kCanvas, &error);
    auto formTemplate = Resources::Load<Template>(kGameForm, &error);
    SceneObject* canvas = canvasTemplate ? canvasTemplate->Instantiate(nullptr, &error) : nullptr;
    SceneObject* layer = canvas ? canvas->FindChild(kScreenLayer) : nullptr;
    SceneObject* form = layer && formTemplate ? formTemplate->Instantiate(layer, &error) : nullptr;
    if (!form) {
        mError = "the in-level screen does not build: " + error;
        return;
    }
    mWorld->System<UISystem>().UpdateLayout();
    mButtons = ScreenButtons(*form);
    mLevelHolder = SceneObject::Create("LevelRoot");
}

LevelStage::~LevelStage() = default;

SceneObject* LevelStage::Place(const Template& level, std::string& error) {
    if (SceneObject* old = mLevel.Get()) {
        Destroy(old);
        mWorld->Frame(0.0f);  // released now, so its colliders leave the physics world
    }
    mLevel.Reset();
    SceneObject* placed = level.Instantiate(mLevelHolder.Get(), &error);
    if (placed) mLevel = placed;
    return placed;
}

LinesDrawer& LevelStage::Drawer() const { return *LinesDrawer::Instance(); }

HintRules LevelStage::Rules() const { return MakeHintRules(Drawer(), mButtons); }

}  // namespace lg::levelcheck
