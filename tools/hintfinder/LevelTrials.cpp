#include "tools/hintfinder/LevelTrials.h"

#include <algorithm>

#include "Engine/Core/World.h"
#include "Engine/Loop/GameLoop.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Render/Viewport.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Drawing/Line.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Flow/GameController.h"
#include "Game/Level/BasicLevelLogic.h"
#include "Game/UI/Screens/UIGame/UIGame.h"
#include "Engine/NativeSdk/DesktopNativeSdk.h"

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
    DesktopNativeSdk::InstallNoFillIfNone();  // the SDK layer needs a native side
    mWorld = std::make_unique<World>();
    mWorld->System<Screen>().SetWindowSize({levelcheck::LevelStage::kWindowWidth, levelcheck::LevelStage::kWindowHeight});
    mPlay = std::make_unique<Autoplay>(*mWorld);
    mPlay->SetFrameStep([this] {
        mWorld->Frame(GameLoop::kHeadlessDelta);
        if (mAfterFrame) mAfterFrame();
        return !mWorld->QuitRequested();
    });
    EventUtil::AddListener(GameEventID::GameWin, this, &LevelTrials::OnGameWin);
    EventUtil::AddListener(GameEventID::GameFail, this, &LevelTrials::OnGameFail);
    GameController::StartAtLevel(level);
    if (!mPlay->StartUp() || !mPlay->WaitForLevel() || Autoplay::CurrentLevel() != level) {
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
    // A level that is won by bringing something to a goal may have no hero.
    if (SceneObject* hero = FindHero(*placed)) mHero = BoxOf(*hero);
    UIManager* ui = UIManager::Existing();
    UIGame* form = ui ? ui->GetForm<UIGame>(CommonConst::UIGame) : nullptr;
    if (!form) {
        mError = "the in-level screen is not shown";
        return;
    }
    mButtons = levelcheck::ScreenButtons(form->Owner());
    if (!levelcheck::ShowModuleOverlay()) mError = "the fixed overlay with the reward module's widgets is not shown";
    // The level the start-up placed has lived on behind the screen's
    // transition; every attempt, the first too, starts on the runner's replay,
    // so it plays the same whatever was played before.
    mDirty = true;
}

LevelTrials::~LevelTrials() {
    EventUtil::RemoveListener(GameEventID::GameWin, this, &LevelTrials::OnGameWin);
    EventUtil::RemoveListener(GameEventID::GameFail, this, &LevelTrials::OnGameFail);
    mPlay.reset();
    mWorld.reset();
}

levelcheck::HintRules LevelTrials::Rules() {
    levelcheck::HintRules rules = levelcheck::MakeHintRules(*LinesDrawer::Instance(), mButtons);
    // Judged on the level and the screens as the player meets them, not as
    // the last try left them (props moved, a verdict's picture shown).
    rules.isBlocked = [this, test = rules.isBlocked](Vec2 p) { return FreshAttempt() && test(p); };
    rules.uiAtPress = [this, test = rules.uiAtPress](Vec2 p) { return FreshAttempt() ? test(p) : std::string(); };
    return rules;
}

float LevelTrials::Spacing() const { return LinesDrawer::Instance()->linePointsMinDistance; }

bool LevelTrials::FreshAttempt() {
    if (!Ready()) return false;
    if (!mDirty) return true;
    // The runner's replay: the screen reset (a running verdict stopped, the
    // lines cleared) and the level placed anew.
    BasicLevelLogic* runner = BasicLevelLogic::Instance();
    const SceneObject* placed = nullptr;
    if (runner) {
        runner->ReplayGame();
        mDirty = false;
        if (mPlay->WaitForLevel()) placed = runner->levelObject.Get();
    }
    // A win must not have moved the runner on, nor a tap on a button left the level.
    // The module's widgets show again as a module user meets them, whatever
    // the level's start made of them.
    if (placed && placed->Name() == mLevelName && levelcheck::ShowModuleOverlay()) return true;
    mError = "the game left level " + std::to_string(mLevel);
    return false;
}

bool LevelTrials::Play(const std::vector<Vec2>& points, std::vector<Vec2>& kept) {
    return Attempt(points, 0, &kept).Won();
}

LevelResult LevelTrials::Attempt(const std::vector<Vec2>& points, int waitFrames, std::vector<Vec2>* kept) {
    if (kept) kept->clear();
    if (!FreshAttempt()) return {mLevel, {}, AutoplayVerdict::NoLevel};
    mDirty = true;
    if (waitFrames > 0) mPlay->Step(waitFrames);
    // A press over the UI would tap it (leave the level, skip it, replay
    // it); the drawer makes no line of it, so none is made here either.
    if (!points.empty() && LinesDrawer::Instance()->UIOver(points.front()))
        return {mLevel, mPlay->Title(), AutoplayVerdict::NoLine};
    LevelResult result = mPlay->PlayStroke(points);
    if (kept)
        if (const Line* line = LinesDrawer::Instance()->FirstLine()) *kept = line->points;
    return result;
}

std::optional<AutoplayVerdict> LevelTrials::Idle(int frames) {
    if (!FreshAttempt()) return std::nullopt;
    mDirty = true;
    mHeard.reset();
    mPlay->StepUntil([this] { return mHeard.has_value(); }, frames);
    return mHeard;
}

void LevelTrials::OnGameWin(const EventArg&) { mHeard = AutoplayVerdict::Won; }
void LevelTrials::OnGameFail(const EventArg&) { mHeard = AutoplayVerdict::Lost; }

}  // namespace lg::hintfinder
