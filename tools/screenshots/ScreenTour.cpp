/*
 * Plays the running game at a fixed frame step, works its screens as a player would and saves a
 * PNG at chosen moments. Time passes only through Step, so a wait is a count of frames and not of
 * clock time. Listeners set up in the constructor append game events to mEvents, where
 * StepUntilEvent looks for verdicts after a stroke. A tap, picture or level that fails adds a line
 * to mFailures. Menus works from the main scene, while MidPlay needs a level already entered, as
 * LevelScreens does through EnterLevel.
 */
#include "tools/screenshots/ScreenTour.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Template/Template.h"
#include "Engine/UI/UIDriver.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Data/UserInfo.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Drawing/StrokeReplay.h"
#include "Game/Flow/GameController.h"
#include "Game/Hint/LevelTipManager.h"
#include "Game/Level/BasicLevelLogic.h"
#include "Game/UI/Screens/Currency/LoadAssetTool.h"
#include "Game/UI/Screens/UINewSkin/UINewSkinGet.h"
#include "Game/UI/Screens/UIWin/WinScreenBase.h"

namespace lg {
namespace {

// StepUntilEvent can find only the events listed here; waiting for another id would run out its
// frames and return false.
constexpr GameEventID kWatched[] = {GameEventID::EndDraw, GameEventID::GameWin, GameEventID::GameFail};
constexpr int kLastLevel = 80;
// Menus taps this cell by its "_UnFinished" name, so the level must be one the player has not
// reached; the tool's player stands at 14.
constexpr int kLockedCell = 20;
constexpr int kOfferedSkin = 1;  // the collection knows the first two skins
constexpr int kPopUpSkin = 5;

// Pads to three digits, so 7 gives "Level_007". Template paths and hint lookups both use this
// form.
std::string LevelName(int level) { return fmt::format("Level_{:03d}", level); }

// The scene state alone is not enough: the transition form must be gone too, or it would cover the
// picture. A missing controller or UI manager counts as not settled.
bool SceneSettled(SceneState state) {
    GameController* root = GameController::Instance();
    UIManager* ui = UIManager::Existing();
    return root && root->IsInitialised() && !root->IsChangingScene() && root->GameSceneState() == state && ui &&
           !ui->IsShown(CommonConst::UITransition);
}

/// World waypoints as points one drawing step apart, as the drawer collects them.
std::vector<Vec2> Densify(const std::vector<Vec2>& waypoints, float spacing) {
    std::vector<Vec2> points;
    if (waypoints.empty()) return points;
    points.push_back(waypoints.front());
    for (size_t i = 1; i < waypoints.size(); ++i) {
        // Each segment starts at the last point made, not at the previous waypoint. With spacing
        // 0.5, going from (0,0) to (1.2,0) gives x = 0.5 and 1.0, and the next segment starts at
        // 1.0.
        Vec2 from = points.back(), to = waypoints[i];
        float length = (to - from).Length();
        // Rounds down, so a repeated waypoint (length 0) gives no steps and the division by
        // `length` below is not reached. `spacing` must be above zero.
        int steps = int(length / spacing);
        for (int s = 1; s <= steps; ++s) points.push_back(from + (to - from) * (float(s) * spacing / length));
    }
    return points;
}

}  // namespace

ScreenTour::ScreenTour(World& world, std::filesystem::path outDir)
    : mWorld(world), mOut(std::move(outDir)), mUI(std::make_unique<UIDriver>(world)) {
    std::filesystem::create_directories(mOut);
    for (GameEventID id : kWatched)
        EventUtil::AddListener(id, EventHandlerFn::Function(&mEvents, [this, id](const EventArg&) {
                                   // Entries are only appended, which lets StepUntilEvent mark its
                                   // starting place with an index.
                                   mEvents.push_back(id);
                               }));
}

// Defined here because the header only forward-declares UIDriver, and unique_ptr needs the
// complete type to delete it.
ScreenTour::~ScreenTour() = default;

void ScreenTour::Step(int frames) {
    for (int i = 0; i < frames; ++i) mWorld.Frame(1.0f / 60.0f);
}

bool ScreenTour::StepUntilEvent(GameEventID id, int maxFrames) {
    // Only events sent after this call count; one that arrived during an earlier Draw or Wait is
    // not seen.
    size_t seen = mEvents.size();
    for (int i = 0; i < maxFrames; ++i) {
        Step();
        for (size_t e = seen; e < mEvents.size(); ++e)
            if (mEvents[e] == id) return true;
    }
    return false;
}

// Tests before each frame, so a condition that already holds costs no frame, and once more at the
// end to see the last frame's effect.
bool ScreenTour::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

void ScreenTour::TapPath(const std::string& path) {
    if (!mUI->Click(path)) mFailures.push_back("tap " + path);
}

void ScreenTour::Shot(const std::string& name) {
    std::filesystem::path file = mOut / (name + ".png");
    if (mWorld.System<RenderSystem>().SaveScreenshot(file.string())) {
        mWritten.push_back(file.string());
        Log::Info("screenshots: {}", file.string());
    } else {
        mFailures.push_back(name);
    }
}

void ScreenTour::Open(const char* form, float seconds) {
    UIManager::GetInstance()->ShowUIForms(form);
    Wait(seconds);
}

void ScreenTour::Close(const char* form) {
    UIManager::GetInstance()->CloseUIForms(form);
    Wait(0.4f);
}

void ScreenTour::Tap(const std::string& pathUnderCanvas) {
    if (!mUI->Click("Canvas/" + pathUnderCanvas)) mFailures.push_back("tap " + pathUnderCanvas);
}

void ScreenTour::Menus() {
    Wait(0.6f);
    Shot("main");
    // The balance shown as coins: the tool's player goes from 1250 to 1450 here.
    UserInfo::SetKey(UserInfo::Key() + 200);
    Wait(0.7f);
    Shot("main_coins");  // the gain and the coins flying to the top bar
    Wait(1.5f);

    Open("UIBasicLevelList");
    Shot("level_list");
    Tap(fmt::format("Normal/UIBasicLevelList/Frame/LevelList/Content/Panel_0/Level_{}_UnFinished", kLockedCell));
    Wait(0.3f);
    Shot("toast");
    Wait(1.5f);
    Close("UIBasicLevelList");

    Open("UISetting", 0.5f);
    Shot("settings");
    Close("UISetting");

    Open("UISkin");
    Shot("skins");
    Close("UISkin");

    Open("UIBuyKey", 0.5f);
    Shot("buy_key");
    Close("UIBuyKey");
}

bool ScreenTour::EnterLevel(int level, bool shootTheFade) {
    UserInfo::SetCurLevelType(LevelType::Basic);
    LevelInfo info = UserInfo::GetLevelInfoByType(LevelType::Basic);
    // The selection must be stored before the scene change below. Only this field of the copied
    // info changes; the others are written back as they were.
    info.CurSelectLv = level;
    UserInfo::SetLevelInfoByType(LevelType::Basic, info);
    GameController::Instance()->ChangeSceneState(SceneState::Game);
    if (shootTheFade) {
        Wait(0.25f);  // the fade half over the old scene
        Shot("transition");
    }
    for (int i = 0; i < 400 && !SceneSettled(SceneState::Game); ++i) Step();
    Wait(0.3f);
    // Checked again because the loop also ends after 400 frames, about 6.7 s, without the level
    // being up.
    return SceneSettled(SceneState::Game);
}

void ScreenTour::Draw(const std::vector<Vec2>& stroke) {
    Camera* camera = Camera::Main();
    if (!camera) {
        mFailures.push_back("no camera to draw with");
        return;
    }
    LinesDrawer* drawer = LinesDrawer::Instance();
    std::vector<Vec2> points = Densify(stroke, drawer ? drawer->linePointsMinDistance : 0.1f);
    auto script = StrokeReplay::ScriptFor(mWorld);
    // The stroke plays while these frames run, so the game is already reacting to it when Draw
    // returns.
    Step(StrokeReplay::Queue(*script, *camera, points) + 1);
}

void ScreenTour::LevelScreens(int level, const std::vector<Vec2>& winning, const std::vector<Vec2>& missing) {
    if (!EnterLevel(level, true)) {
        mFailures.push_back(fmt::format("level {} never came up", level));
        return;
    }
    Shot("level");

    // The failing try comes first because the level is placed again after it, while a win leads on
    // to the win screen.
    Draw(missing);
    if (StepUntilEvent(GameEventID::GameFail, 60 * 12)) {
        Wait(0.35f);
        Shot("fail");
    } else {
        mFailures.push_back("fail: the missing stroke did not fail");
    }
    Wait(2.5f);  // the pop-in is over and the level is placed again

    Draw(winning);
    Wait(0.5f);
    Shot("level_line");
    if (!StepUntilEvent(GameEventID::GameWin, 60 * 12)) {
        // The stroke is not this level's answer: show the win as the referee would.
        Log::Warn("screenshots: the stroke did not win level {}; the win is sent instead", level);
        // Gives the lost try time to clear before the line is drawn again for the win picture.
        Wait(2.0f);
        Draw(winning);
        EventUtil::SendMessage(GameEventID::GameWin, EventArg(std::string()));
    }
    Wait(0.35f);
    Shot("win");
    for (int i = 0; i < 600 && !UIManager::GetInstance()->IsShown(CommonConst::UIWin); ++i) Step();
    Wait(2.5f);  // the needle swings, the reward counts
    Shot("win_screen");
    Close(CommonConst::UIWin);

    // A player further on gets the multiplier needle and the ad button.
    UserInfo::SetMMOLevel(WinScreenBase::kRollerFromMMOLevel + 1);
    // Called directly to bring the win screen up again without another stroke; the MMO level must
    // be set before it.
    BasicLevelLogic::Instance()->OnGameWin();
    Wait(2.5f);
    Shot("win_screen_needle");
    Close(CommonConst::UIWin);

    UIManager::GetInstance()->ShowUIForms(CommonConst::UIWin_Native, std::any(false));
    Wait(1.0f);
    Shot("native_win");
    Close(CommonConst::UIWin_Native);

    UIManager::GetInstance()->ShowUIForms("UINewSkinShow", std::any(kOfferedSkin));
    Wait(1.0f);
    Shot("new_skin");
    Close("UINewSkinShow");

    if (UINewSkinGet* popup = LoadAssetTool::ShowUINewSkinGet(kPopUpSkin, UIManager::GetInstance()->TraPopUp(), {})) {
        Wait(1.0f);
        Shot("new_skin_popup");
        // This pop-up was loaded as an object under the pop-up parent, not shown by form name, so
        // it is destroyed instead of closed through the UIManager.
        Destroy(&popup->Owner());
        Step(2);
    } else {
        mFailures.push_back("the new-skin pop-up did not load");
    }
}

void ScreenTour::MidPlay(const std::vector<int>& levels) {
    static const std::vector<Vec2> kArc = {{-2.0f, -1.0f}, {0, 0.2f}, {2.0f, -1.0f}};
    for (int level : levels) {
        BasicLevelLogic* runner = BasicLevelLogic::Instance();
        // Checked for each level; when it does not hold, the rest of the list is dropped with a
        // single failure.
        if (!runner || !SceneSettled(SceneState::Game)) {
            mFailures.push_back("not in a level for the level pictures");
            return;
        }
        // A skip reloads the level, which also cuts short a verdict still showing.
        runner->Skip2Lv(level);
        Wait(1.0f);
        Draw(StrokeFor(level, kArc));
        Wait(1.0f);
        Shot(fmt::format("play_{:03d}", level));
    }
}

std::vector<int> ScreenTour::PickLevels(const std::vector<int>& preferred, size_t count) {
    auto present = [](int level) { return Resources::Exists<Template>("Levels/Basic/" + LevelName(level)); };
    std::vector<int> picked;
    for (int level : preferred)
        if (picked.size() < count && present(level)) picked.push_back(level);
    // Fills the gaps in ascending order. With {1, 9, 15}, a count of 3 and level 9 absent, the
    // first loop keeps 1 and 15, this one adds 2 if present, and the sort gives {1, 2, 15}. A
    // short `preferred` is filled up to `count` as well.
    for (int level = 1; level <= kLastLevel && picked.size() < count; ++level)
        if (present(level) && std::find(picked.begin(), picked.end(), level) == picked.end()) picked.push_back(level);
    std::sort(picked.begin(), picked.end());
    return picked;
}

std::vector<Vec2> ScreenTour::StrokeFor(int level, const std::vector<Vec2>& fallback) {
    LevelTipManager* tips = LevelTipManager::Instance();
    std::vector<Vec3> hint = tips ? tips->GetLvTipPath(LevelName(level)) : std::vector<Vec3>{};
    // A line needs two points, so a shorter hint, or no tip manager, gives the fallback.
    if (hint.size() < 2) return fallback;
    std::vector<Vec2> points;
    for (const Vec3& p : hint) points.push_back({p.x, p.y});
    return points;
}

}  // namespace lg
