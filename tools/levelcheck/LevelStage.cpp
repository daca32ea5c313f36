/*
 * Builds a world with the game scene and the screens of a level, then answers where a hint line
 * may run in it. The constructor works in a fixed order and stops at the first failure with a text
 * in mError; the other methods expect a stage that is ready. Button rectangles are read once,
 * after layout, while the rules from MakeHintRules ask the drawer anew at each call. Place swaps
 * the level under one holder, so a single stage can serve many levels in turn.
 */
#include "tools/levelcheck/LevelStage.h"

#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Template/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"
#include "Framework/UI/UIManager.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Flow/LauncherGame.h"
#include "Game/UI/Screens/UIFixed/UIFixed.h"
#include "Game/UI/Screens/UIGame/UIGame.h"
#include "Engine/NativeSdk/DesktopNativeSdk.h"
#include "Framework/Util/CommonConst.h"
#include "MMO/UI/Widgets/MMOBtns.h"
#include "MMO/UI/Widgets/MMOLevelBar.h"

namespace lg::levelcheck {

ScreenButtons::ScreenButtons(const SceneObject& form) {
    std::vector<lg::Button*> buttons;
    form.GetComponentsInChildren<Button>(buttons, /*includeInactive=*/true);
    // A button without a RectTransform has no rectangle to test and is left out, so Count() can be
    // lower than the number of buttons found.
    for (lg::Button* b : buttons)
        if (auto* rect = b->GetComponent<RectTransform>()) mButtons.push_back({b->Owner().Name(), rect->PixelRect()});
}

// The first rectangle in the order found wins where two overlap. Without a main camera the answer
// is empty, the same as for a point over no button.
std::string ScreenButtons::At(Vec2 world) const {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const Vec2 pixel = camera->WorldToScreenPoint(world);
    for (const Entry& b : mButtons)
        if (b.pixels.Contains(pixel)) return b.name;
    return {};
}

bool ShowModuleOverlay() {
    UIManager* ui = UIManager::Existing();
    UIFixed* fixed = ui ? ui->GetForm<UIFixed>(CommonConst::UIFixed) : nullptr;
    MMOBtns* buttons = fixed ? fixed->EntryButtons() : nullptr;
    if (!buttons) return false;
    buttons->Owner().SetActive(true);
    for (Button* b : {buttons->RobuxButton(), buttons->SkinButton(), buttons->InvitationButton()})
        if (b) b->Owner().SetActive(true);
    // The bar is optional: without one the overlay still counts as shown.
    if (MMOLevelBar* bar = UIFixed::LevelBar()) bar->Owner().SetActive(true);
    return true;
}

HintRules MakeHintRules(const LinesDrawer& drawer, const ScreenButtons& buttons) {
    HintRules rules;
    // The two lengths are copied now, while the lambdas below ask the drawer and the buttons at
    // the moment of each call.
    rules.minLength = drawer.MinLength;
    rules.maxLength = drawer.MaxLength;
    rules.isBlocked = [&drawer](Vec2 p) { return drawer.IsBlocked(p); };
    rules.buttonAt = [&buttons](Vec2 p) { return buttons.At(p); };
    rules.uiAtPress = [&drawer](Vec2 p) {
        const Graphic* ui = drawer.UIOver(p);
        return ui ? ui->Owner().Name() : std::string();
    };
    return rules;
}

LevelStage::LevelStage() {
    DesktopNativeSdk::InstallNoFillIfNone();  // the SDK layer needs a native side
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
    // The screens as the game opens them for a level, so every part of them
    // that takes a press (the top bar and its coin button too) is where the
    // player meets it.
    UIManager* ui = UIManager::GetInstance();
    UIGame* form = ui->Init() ? LauncherGame::OpenLevelForms(*ui) : nullptr;
    if (!form) {
        mError = "the screens a level is played under do not open";
        return;
    }
    if (!ShowModuleOverlay()) {
        mError = "the fixed overlay with the reward module's widgets does not open";
        return;
    }
    // The forms were only just opened, so layout has to run before the next line: ScreenButtons
    // copies the rectangles once and does not follow later changes.
    mWorld->System<UISystem>().UpdateLayout();
    mButtons = ScreenButtons(form->Owner());
    mLevelHolder = SceneObject::Create("LevelRoot");
}

// Defaulted here because the header only forward-declares World, and unique_ptr needs the complete
// type to delete it.
LevelStage::~LevelStage() = default;

SceneObject* LevelStage::Place(const Template& level, std::string& error) {
    if (SceneObject* old = mLevel.Get()) {
        Destroy(old);
        mWorld->Frame(0.0f);  // released now, so its colliders leave the physics world
    }
    // Cleared before the build, so a failed Instantiate leaves Level() null.
    mLevel.Reset();
    SceneObject* placed = level.Instantiate(mLevelHolder.Get(), &error);
    if (placed) mLevel = placed;
    return placed;
}

// No null check here: the constructor sets an error when there is no drawer, so this belongs to a
// ready stage.
LinesDrawer& LevelStage::Drawer() const { return *LinesDrawer::Instance(); }

// The rules refer to mButtons of this stage, so they must not be used after it is gone.
HintRules LevelStage::Rules() const { return MakeHintRules(Drawer(), mButtons); }

}  // namespace lg::levelcheck
