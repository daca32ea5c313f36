#include "tools/hintfinder/LevelTrials.h"

#include <algorithm>

#include "Engine/Core/World.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Render/Viewport.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Autoplay/Autoplay.h"
#include "Game/Drawing/Line.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Flow/GameController.h"
#include "Game/Level/BasicLevelLogic.h"
#include "Game/UI/Screens/UIGame/UIGame.h"

namespace lg::hintfinder {
namespace {

/// A hero without a box: the character's usual body, feet on its origin.
constexpr Vec2 kDefaultHeroSize{0.65f, 1.3f};

HeroBox BoxOf(SceneObject& hero) {
    const Transform& t = hero.GetTransform();
    Vec2 lo = t.Position(), hi = t.Position() + kDefaultHeroSize;
    lo.x -= kDefaultHeroSize.x * 0.5f;
    hi.x -= kDefaultHeroSize.x * 0.5f;
    if (const auto* box = hero.GetComponent<BoxCollider2D>()) {
        const Vec2 a = t.TransformPoint(box->Offset() - box->Size() * 0.5f);
        const Vec2 b = t.TransformPoint(box->Offset() + box->Size() * 0.5f);
        lo = {std::min(a.x, b.x), std::min(a.y, b.y)};
        hi = {std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    return {(lo.x + hi.x) * 0.5f, lo.y, hi.y, (hi.x - lo.x) * 0.5f};
}

SceneObject* FindHero(SceneObject& level) {
    SceneObject* hero = nullptr;
    level.Visit([&](SceneObject& o) {
        if (!hero && o.CompareTag(LevelTrials::kHeroTag)) hero = &o;
    });
    return hero;
}

}  // namespace

LevelTrials::LevelTrials(int level) : mLevel(level) {
    mWorld = std::make_unique<World>();
    mWorld->System<Screen>().SetWindowSize({levelcheck::LevelStage::kWindowWidth, levelcheck::LevelStage::kWindowHeight});
    mPlay = std::make_unique<Autoplay>(*mWorld);
    GameController::StartAtLevel(level);
    if (!mPlay->StartUp() || !mPlay->WaitForLevel()) {
        mError = "the game did not reach level " + std::to_string(level);
        return;
    }
    BasicLevelLogic* runner = BasicLevelLogic::Instance();
    SceneObject* placed = runner ? runner->levelObject.Get() : nullptr;
    if (!placed) {
        mError = "level " + std::to_string(level) + " is not placed (no row or no template)";
        return;
    }
    mLevelName = placed->Name();
    SceneObject* hero = FindHero(*placed);
    if (!hero) {
        mError = std::string("level ") + std::to_string(level) + " has no object tagged " + kHeroTag;
        return;
    }
    mHero = BoxOf(*hero);
    UIManager* ui = UIManager::Existing();
    UIGame* form = ui ? ui->GetForm<UIGame>(CommonConst::UIGame) : nullptr;
    if (!form) {
        mError = "the in-level screen is not shown";
        return;
    }
    mButtons = levelcheck::ScreenButtons(form->Owner());
}

LevelTrials::~LevelTrials() {
    mPlay.reset();
    mWorld.reset();
}

levelcheck::HintRules LevelTrials::Rules() const {
    return levelcheck::MakeHintRules(*LinesDrawer::Instance(), mButtons);
}

float LevelTrials::Spacing() const { return LinesDrawer::Instance()->linePointsMinDistance; }

bool LevelTrials::FreshAttempt() {
    if (!mDirty) return true;
    // The runner's replay: the screen reset (a running verdict stopped, the
    // lines cleared) and the level placed anew.
    BasicLevelLogic::Instance()->ReplayGame();
    mDirty = false;
    return mPlay->WaitForLevel();
}

bool LevelTrials::Play(const std::vector<Vec2>& points, std::vector<Vec2>& kept) {
    kept.clear();
    if (!FreshAttempt()) return false;
    mDirty = true;
    LevelResult result = mPlay->PlayStroke(points);
    if (const Line* line = LinesDrawer::Instance()->FirstLine()) kept = line->points;
    return result.Won();
}

}  // namespace lg::hintfinder
