/*
 * Plays the game by queueing scripted pointer input and stepping frames until the state on screen
 * meets a condition. Waits go through StepUntil and frames through Step, whose stop flag stays set
 * once raised, so a stopped run steps no further. Several wait conditions tap reward screens
 * themselves and so run frames of their own. The outcome of a stroke arrives by events: DrawStroke
 * clears the record, EndDraw marks the frame in which the line was kept, and the first win or loss
 * after it becomes the verdict.
 */
#include "Game/Autoplay/Autoplay.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Loop/GameLoop.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/Text.h"
#include "Framework/UI/SceneNodeHelp.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Autoplay/StrokePath.h"
#include "Game/Data/UserInfo.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Drawing/StrokeReplay.h"
#include "Game/Flow/GameController.h"
#include "Game/Hint/LevelTipManager.h"
#include "Game/Level/BasicLevelLogic.h"
#include "Game/Referee/LevelTrigger.h"
#include "Game/UI/Screens/UIGame/UIGame.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMO/UI/MMOUIPop.h"
#include "MMO/UI/Screens/MMOUITip.h"
#include "MMO/UI/Screens/MMOUITop.h"
#include "SDK/SDKUtilityTool.h"

namespace lg {
namespace {

constexpr const char* kStartScene = "Start";
constexpr const char* kStartButton = "Button_Start";
/// The ways on from a won level, in the order a player looks for them.
constexpr const char* kContinueButtons[] = {"NextButton", "NoThanksButton"};
constexpr const char* kWinScreens[] = {CommonConst::UIWin, CommonConst::UIWin_Native};
/// How a player gets past the reward module's screens: register with the
/// name typed in, take the plain bonus or claim, leave, follow the
/// tutorial's highlighted button, or tap the floating bubble.
constexpr const char* kModuleButtons[] = {"Button_Submit", "Button_No",   "Button_Claim", "Button_Done", "Button_Later",
                                          "Button_Exit",   "Button_Close", "Button",       "Bubble"};
/// The name the autoplay registers with.
constexpr const char* kPlayerName = "autoplay";

/// The module's open screens that wait for the player (the toast does not).
std::vector<SceneObject*> OpenModuleScreens() {
    std::vector<SceneObject*> open;
    MMOModule* module = MMOModule::Existing();
    MMOUIManager* ui = module ? module->UIMgr() : nullptr;
    if (!ui) return open;
    // Screens with MMOUITop are left out like the toast: StartUp and IsLevelSettled wait for this
    // list to be empty and would time out while one stayed up.
    for (SceneObject* screen : MMOUIManager::GetChildGobList(&ui->Owner()))
        if (screen->ActiveInHierarchy() && !screen->GetComponent<MMOUITip>() && !screen->GetComponent<MMOUITop>())
            open.push_back(screen);
    return open;
}

bool AnyWinScreenShown(const UIManager& ui) {
    for (const char* form : kWinScreens)
        if (ui.IsShown(form)) return true;
    return false;
}

}  // namespace

const char* VerdictText(AutoplayVerdict verdict) {
    switch (verdict) {
        case AutoplayVerdict::Won: return "won";
        case AutoplayVerdict::Lost: return "lost";
        case AutoplayVerdict::NoLine: return "no line";
        case AutoplayVerdict::NoVerdict: return "no verdict";
        case AutoplayVerdict::NoLevel: return "missing";
        case AutoplayVerdict::NoHint: return "no hint";
    }
    // Reached just by a value outside the enum, as each enumerator has its case above.
    return "?";
}

std::string FormatResult(const LevelResult& r) {
    return fmt::format("{}, {}, {}, {}", r.level, r.title, VerdictText(r.verdict),
                       r.framesToVerdict >= 0 ? std::to_string(r.framesToVerdict) : std::string("-"));
}

Autoplay::Autoplay(World& world) : mWorld(world), mUI(world) {
    EventUtil::AddListener(GameEventID::EndDraw, this, &Autoplay::OnEndDraw);
    EventUtil::AddListener(GameEventID::GameWin, this, &Autoplay::OnGameWin);
    EventUtil::AddListener(GameEventID::GameFail, this, &Autoplay::OnGameFail);
}

// Removes the same three pairs the constructor added; a listener left behind would be called on a
// destroyed object.
Autoplay::~Autoplay() {
    EventUtil::RemoveListener(GameEventID::EndDraw, this, &Autoplay::OnEndDraw);
    EventUtil::RemoveListener(GameEventID::GameWin, this, &Autoplay::OnGameWin);
    EventUtil::RemoveListener(GameEventID::GameFail, this, &Autoplay::OnGameFail);
}

// A custom mStep replaces the world frame altogether, quit check included, so it must run the
// frame itself and report a quit by returning false. mStopped is never cleared: later calls run
// nothing and return false.
bool Autoplay::Step(int frames) {
    for (int i = 0; i < frames && !mStopped; ++i) {
        if (mStep) {
            mStopped = !mStep();
        } else {
            mWorld.Frame(GameLoop::kHeadlessDelta);
            mStopped = mWorld.QuitRequested();
        }
    }
    return !mStopped;
}

// maxFrames bounds the rounds, not the frames: a condition that taps steps extra frames by itself.
// After a stop the result is false without asking `done` again.
bool Autoplay::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        if (!Step()) return false;
    }
    // One more check, so that the effect of the last frame counts: 600 rounds give up to 601
    // checks, and 0 rounds give one.
    return done();
}

bool Autoplay::StartUp() {
    if (!mWorld.LoadSceneNow(kStartScene)) return false;
    // A start level set beforehand leads into the game scene, so the wait is for a level there and
    // not for the main screen.
    if (GameController::StartLevel() > 0) return WaitForLevel(kStartUpFrames);
    return StepUntil(
        [this] {
            TapModuleScreen();
            return IsSceneShown(SceneState::Main) && OpenModuleScreens().empty();
        },
        kStartUpFrames);
}

// Does at most one thing per call, one field typed into or one button tapped, so callers repeat it
// from a wait condition.
bool Autoplay::TapModuleScreen() {
    std::vector<SceneObject*> screens = OpenModuleScreens();
    // Later screens draw over earlier ones: the player acts on the one on top.
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        SceneObject* screen = *it;
        // A pop-up still on its way in (or out) is waited for.
        if (MMOUIPop* pop = screen->GetComponent<MMOUIPop>(); pop && !pop->IsSettled()) return false;
        std::vector<InputField*> fields;
        screen->GetComponentsInChildren<InputField>(fields);
        for (InputField* field : fields) {
            // Once per field: the text may show a frame after the typing.
            if (!field->GetText().empty() || mTypedField == field) continue;
            // Remembered before the typing, so the next call passes this field and reaches the
            // buttons even if the text is still empty or TypeInto failed.
            mTypedField = field;
            if (mUI.TypeInto(LevelTrigger::GetPath(&field->GetTransform()), kPlayerName)) return true;
        }
        // The array order is the preference: with Button_No and Button_Claim both reachable,
        // Button_No is tapped. With none reachable, the search goes on to the screen below.
        for (const char* name : kModuleButtons)
            if (TapReachable(*screen, name)) return true;
    }
    return false;
}

bool Autoplay::TapReachable(SceneObject& screen, const char* name) {
    std::vector<SceneObject*> found;
    screen.Visit([&](SceneObject& o) {
        if (o.Name() == name && o.ActiveInHierarchy()) found.push_back(&o);
    });
    for (SceneObject* button : found) {
        std::optional<Vec2> center = mUI.CenterOf(LevelTrigger::GetPath(&button->GetTransform()));
        if (!center) continue;
        // Only what a finger would reach there: not a button under a cover.
        Graphic* hit = UI::HitTest(*center);
        // The topmost graphic may sit on the button itself or on a child such as its label; both
        // count as the button.
        if (!hit || !(&hit->Owner() == button || hit->Owner().IsDescendantOf(button))) continue;
        ScriptedInput& script = mUI.Script();
        script.Tap(*center);
        // Plays the queued tap to its end, so the caller sees the screen after the release and not
        // in the middle of a press.
        Step(int(script.Remaining()));
        return true;
    }
    return false;
}

bool Autoplay::TapStart() { return Tap(CommonConst::UIMain, kStartButton) && WaitForLevel(); }

bool Autoplay::IsSceneShown(SceneState state) const {
    // A missing controller or UI manager reads as not shown, so this can be polled from the first
    // frames of start-up.
    GameController* root = GameController::Instance();
    UIManager* ui = UIManager::Existing();
    return root && root->IsInitialised() && !root->IsChangingScene() && root->GameSceneState() == state && ui &&
           !ui->IsShown(CommonConst::UITransition);
}

bool Autoplay::IsLevelSettled() const {
    // IsSceneShown has to come first: it proves that the UIManager exists before it is
    // dereferenced.
    if (!IsSceneShown(SceneState::Game) || AnyWinScreenShown(*UIManager::Existing())) return false;
    // The next level loads when the ad after the win has ended.
    if (SDKUtilityTool::IsAdRunning()) return false;
    if (!OpenModuleScreens().empty()) return false;
    BasicLevelLogic* runner = BasicLevelLogic::Instance();
    if (!runner) return false;
    if (!runner->levelObject) return true;  // missing: nothing more will come
    LinesDrawer* drawer = LinesDrawer::Instance();
    // Ready means that drawing is allowed, no stroke is under way and no line of an earlier one is
    // left.
    return drawer && drawer->isCanDraw && !drawer->isDrawing && !drawer->HasKeptLine();
}

// Reward screens are dismissed along the way, since an open one keeps IsLevelSettled false.
bool Autoplay::WaitForLevel(int maxFrames) {
    return StepUntil(
        [this] {
            TapModuleScreen();
            return IsLevelSettled();
        },
        maxFrames);
}

int Autoplay::CurrentLevel() { return UserInfo::GetLevelInfoByType(LevelType::Basic).CurSelectLv; }

std::string Autoplay::Title() const {
    UIManager* ui = UIManager::Existing();
    UIGame* form = ui ? ui->GetForm<UIGame>(CommonConst::UIGame) : nullptr;
    Text* title = form ? SceneNodeHelp::GetTheChildNodeComponentScripts<Text>(&form->Owner(), UIGame::kTxtLevelTitle)
                       : nullptr;
    return title ? title->GetText() : std::string();
}

// Looks the hint up by the placed object's name, not by the level number. The config is loaded on
// the first call that finds a level and then kept, so a later change of LvTipConfigPath has no
// effect here.
std::vector<Vec2> Autoplay::Hint() {
    BasicLevelLogic* runner = BasicLevelLogic::Instance();
    SceneObject* level = runner ? runner->levelObject.Get() : nullptr;
    if (!level) return {};
    if (!mHints) {
        LevelTipManager* manager = LevelTipManager::Instance();
        mHints = LevelTipConfig::Load(manager ? manager->LvTipConfigPath : LevelTipManager::kDefaultAsset);
    }
    LvTipCfg record;
    if (!mHints->GetLvCfg(level->Name(), record)) return {};
    std::vector<Vec2> points;
    for (const Vec3& p : record.linePoints) points.push_back(p.XY());
    return points;
}

bool Autoplay::DrawStroke(const std::vector<Vec2>& waypoints) {
    // Cleared ahead of the early return, so a failed stroke leaves no older line or verdict
    // behind, and ahead of the input, because the events can arrive during the Step below.
    mLineFrame.reset();
    mVerdict.reset();
    mFramesToVerdict = -1;
    LinesDrawer* drawer = LinesDrawer::Instance();
    Camera* camera = Camera::Main();
    if (!drawer || !camera || waypoints.empty()) return false;
    const std::vector<Vec2> points = StrokePath::DrawerPoints(waypoints, drawer->linePointsMinDistance);
    // Queue returns the number of frames its input takes. Once they have run the pointer is
    // released, and OnEndDraw has set mLineFrame if the line was kept.
    Step(StrokeReplay::Queue(*StrokeReplay::ScriptFor(mWorld), *camera, points));
    return mLineFrame.has_value();
}

LevelResult Autoplay::PlayStroke(const std::vector<Vec2>& waypoints) {
    LevelResult result;
    // Read before the stroke: a win moves the progress on, and the result must name the level that
    // was played.
    result.level = CurrentLevel();
    result.title = Title();
    BasicLevelLogic* runner = BasicLevelLogic::Instance();
    // Tested before the empty waypoints: Hint() is empty for a missing level too, and this order
    // reports NoLevel instead of NoHint.
    if (!runner || !runner->levelObject) {
        result.verdict = AutoplayVerdict::NoLevel;
        return result;
    }
    if (waypoints.empty()) {
        result.verdict = AutoplayVerdict::NoHint;
        return result;
    }
    if (!DrawStroke(waypoints)) {
        result.verdict = AutoplayVerdict::NoLine;
        return result;
    }
    // The return value is not needed: after a timeout or a stop mVerdict is still empty, which
    // gives NoVerdict and -1 frames.
    StepUntil([this] { return mVerdict.has_value(); }, kVerdictFrames);
    result.verdict = mVerdict.value_or(AutoplayVerdict::NoVerdict);
    result.framesToVerdict = mFramesToVerdict;
    return result;
}

LevelResult Autoplay::PlayHint() {
    LevelResult result = PlayStroke(Hint());
    if (result.verdict == AutoplayVerdict::NoHint) {
        BasicLevelLogic* runner = BasicLevelLogic::Instance();
        Log::Error("Autoplay: level {} ('{}') has no hint", result.level,
                   runner && runner->levelObject ? runner->levelObject->Name() : std::string());
    }
    return result;
}

bool Autoplay::WaitForWinScreen() {
    UIManager* ui = UIManager::Existing();
    return ui && StepUntil(
                     [this, ui] {
                         TapModuleScreen();
                         return AnyWinScreenShown(*ui);
                     },
                     kWinScreenFrames);
}

bool Autoplay::ContinueFromWin() {
    if (!WaitForWinScreen()) return false;
    // The win screen offers its way on at once or after a delay; tap the
    // first one shown, as a player would, and wait for the next level.
    bool tapped = StepUntil(
        [this] {
            // Tap fails while a button is not active, so NoThanksButton gets its turn when
            // NextButton is absent, and the search repeats until one of them shows.
            for (const char* form : kWinScreens)
                for (const char* button : kContinueButtons)
                    if (Tap(form, button)) return true;
            return false;
        },
        kWinScreenFrames);
    // The level just won cannot pass for the next one while its win screen is up or an ad runs, as
    // IsLevelSettled is false then.
    return tapped && WaitForLevel(kWinScreenFrames);
}

// `path` may be null, and is left untouched when the child is not shown.
bool Autoplay::IsShownChild(const std::string& form, const std::string& child, std::string* path) const {
    UIManager* ui = UIManager::Existing();
    BaseUIForm* screen = ui && ui->IsShown(form) ? ui->FindLoaded(form) : nullptr;
    SceneObject* object = screen ? SceneNodeHelp::FindTheChildNode(&screen->Owner(), child) : nullptr;
    if (!object || !object->ActiveInHierarchy()) return false;
    if (path) *path = LevelTrigger::GetPath(&object->GetTransform());
    return true;
}

// Makes no hit test, unlike TapReachable: true means that the tap was played at the child's
// centre, not that the child received it.
bool Autoplay::Tap(const std::string& form, const std::string& child) {
    std::string path;
    if (!IsShownChild(form, child, &path)) return false;
    std::optional<Vec2> center = mUI.CenterOf(path);
    if (!center) return false;
    ScriptedInput& script = mUI.Script();
    script.Tap(*center);
    Step(int(script.Remaining()));
    return true;
}

void Autoplay::OnEndDraw(const EventArg&) {
    // The first release after the reset starts the count; a later EndDraw does not move it.
    if (!mLineFrame) mLineFrame = Time::FrameCount();
}

void Autoplay::OnGameWin(const EventArg&) { OnVerdict(AutoplayVerdict::Won); }
void Autoplay::OnGameFail(const EventArg&) { OnVerdict(AutoplayVerdict::Lost); }

void Autoplay::OnVerdict(AutoplayVerdict verdict) {
    // A verdict with no line down belongs to no stroke played here, and the first one stands: a
    // loss that follows a win is ignored.
    if (mVerdict || !mLineFrame) return;
    mVerdict = verdict;
    // The release frame counts as the first: a line in frame 1000 and a verdict in frame 1299 give
    // 299 + 1 = 300.
    mFramesToVerdict = int(Time::FrameCount() - *mLineFrame) + 1;
}

}  // namespace lg
