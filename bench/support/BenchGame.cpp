/*
 * Runs the whole game inside a benchmark process and drives it frame by frame. The constructor
 * prepares the scratch folder, data directory, resource roots and SDK before it makes the world
 * and the loop, then steps to the wanted scene; mReady is set only when that succeeds. The
 * stepping methods all go through Frame, so pacing applies to them too. UseLevels comes before
 * PlaceLevel, after which the stroke methods look for a free place, queue the input and step to
 * the release.
 */
#include "support/BenchGame.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include <fmt/format.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Platform/DataDirectory.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/UISystem.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "Game/Drawing/Line.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Drawing/StrokeReplay.h"
#include "Game/Flow/GameController.h"
#include "Game/Level/BasicLevelLogic.h"
#include "support/LongestStroke.h"
#include "Engine/NativeSdk/DesktopNativeSdk.h"
#include "SDK/MMORewardModule.h"
#include "SDK/SDKLayerReset.h"

namespace lg::bench {
namespace {

// Added to a level number to get the id handed to the runner: level 1 becomes 100001.
constexpr int kBasicLevelIdBase = 100000;

}  // namespace

// Sleeps at most 400 times for 5 ms, then returns without telling whether the decoding was done.
void WaitForSoundsDecodedAhead() {
    for (int waited = 0; !AudioClip::DecodedAhead() && waited < 2000; waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void FreshSdk() {
    ResetSdkLayerForTests();
    DesktopNativeSdk::InstallNoFillIfNone();
}

std::unique_ptr<Platform> MakePlatform(bool window) {
    if (!window) return CreateHeadlessPlatform();
    std::string error;
    std::unique_ptr<Platform> platform = CreateWindowPlatform("Line Guard", error);
    if (!platform) std::fprintf(stderr, "no window: %s\n", error.c_str());
    return platform;
}

// The process id keeps runs side by side apart, but a second call with the same `what` in one
// process empties the first folder. A failed removal is ignored, while a failed creation throws.
std::filesystem::path BenchGame::ScratchFolder(const std::string& what) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / fmt::format("lg_bench_{}_{}", what, ::getpid());
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    return dir;
}

// A null `platform`, which MakePlatform(true) returns when no window opens, gives a headless game,
// so a caller that needs the window has to test it first.
BenchGame::BenchGame(std::unique_ptr<Platform> platform, bool enterGame)
    : mPlatform(platform ? std::move(platform) : CreateHeadlessPlatform()) {
    Log::SetMinLevel(LogLevel::Error);
    mScratch = ScratchFolder("game");
    std::filesystem::create_directories(mScratch / "data");
    std::filesystem::create_directories(mScratch / "levels" / "Levels" / "Basic");
    DataDirectory::Set(mScratch / "data");
    Resources::SetRoots({mScratch / "levels", LG_RESOURCES_DIR, std::string(LG_GENERATED_DIR) + "/Resources"});
    Layers::ResetDefaults();
    UserData::Load();
    FreshSdk();  // the SDK layer needs a native side
    // The level figures are the game's own: no reward module behind them.
    MMORewardModule::SetEnabled(false);
    mWorld = std::make_unique<World>();
    mLoop = std::make_unique<GameLoop>(*mWorld, *mPlatform);
    // The stepping starts only if the scene was loaded. On failure the object still exists, with
    // mFailure set and Ready() false.
    if (!mWorld->LoadSceneNow("Start") || !StepUntilScene(SceneState::Main)) {
        mFailure = "the game did not reach the main screen";
        return;
    }
    if (enterGame) {
        UserInfo::SetCurLevelType(LevelType::Basic);
        GameController::Instance()->ChangeSceneState(SceneState::Game);
        if (!StepUntilScene(SceneState::Game)) {
            mFailure = "the game did not reach the Game scene";
            return;
        }
    }
    WaitForSoundsDecodedAhead();
    // Listening starts after the start-up, so only verdicts sent from here on count. The listeners
    // are bound to this object, and the destructor has to remove the same two.
    for (GameEventID id : {GameEventID::GameWin, GameEventID::GameFail})
        EventUtil::AddListener(id, this, &BenchGame::OnVerdict);
    mReady = true;
}

BenchGame::~BenchGame() {
    for (GameEventID id : {GameEventID::GameWin, GameEventID::GameFail})
        EventUtil::RemoveListener(id, this, &BenchGame::OnVerdict);
    // The loop was built on the world and goes first. Both go before the folder that holds the
    // game's data.
    mLoop.reset();
    mWorld.reset();
    std::error_code ec;
    std::filesystem::remove_all(mScratch, ec);
}

// Dereferences the instance without a test, so call it only while InGame() holds.
BasicLevelLogic& BenchGame::Runner() { return *BasicLevelLogic::Instance(); }

LinesDrawer* BenchGame::Drawer() { return LinesDrawer::Instance(); }

// A scene change under way counts as not in the game, even when the state already says Game.
bool BenchGame::InGame() const {
    GameController* root = GameController::Instance();
    return mReady && root && root->GameSceneState() == SceneState::Game && !root->IsChangingScene() &&
           BasicLevelLogic::Instance() && LinesDrawer::Instance();
}

void BenchGame::Frame() {
    const auto start = std::chrono::steady_clock::now();
    mLoop->Step(GameLoop::kHeadlessDelta);
    if (!mPaced) return;
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The idle time is what remains of 16.7 ms: a step of 4 ms leaves about 12.7 ms, less the
    // margin. A step longer than the frame makes the figure negative.
    mLoop->RunIdleWork(1.0 / 60 - spent - GameLoop::kIdleMargin);
}

void BenchGame::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Steps before it tests, so a scene already reached still costs one frame. The default of 600
// frames is 10 s of game time.
bool BenchGame::StepUntilScene(SceneState state, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Frame();
        GameController* root = GameController::Instance();
        UIManager* ui = UIManager::Existing();
        if (root && root->GameSceneState() == state && !root->IsChangingScene() && ui &&
            !ui->IsShown(CommonConst::UITransition))
            return true;
    }
    return false;
}

// An earlier verdict is cleared first, so only one sent during these frames ends the loop.
bool BenchGame::StepUntilVerdict(int maxFrames) {
    mVerdict = false;
    for (int i = 0; i < maxFrames && !mVerdict; ++i) Frame();
    return mVerdict;
}

// files[0] becomes Level_001.json. A later, shorter list overwrites only its own numbers and
// leaves the higher ones in place.
void BenchGame::UseLevels(const std::vector<std::filesystem::path>& files) {
    const std::filesystem::path dir = mScratch / "levels" / "Levels" / "Basic";
    for (size_t i = 0; i < files.size(); ++i)
        std::filesystem::copy_file(files[i], dir / fmt::format("Level_{:03}.json", i + 1),
                                   std::filesystem::copy_options::overwrite_existing);
    Resources::ClearCache();
}

bool BenchGame::PlaceLevel(int number) {
    BasicLevelLogic& runner = Runner();
    // Set before LoadLv, which takes no argument.
    runner.curLvID = kBasicLevelIdBase + number;
    runner.LoadLv();
    return runner.levelObject.Get() != nullptr;
}

// Tries at most 5 * 3 * 42 = 630 strokes: each width with three drops, each of those from 5.0 down
// to -5.25 in quarter steps. The first to pass both tests is returned, so a wide stroke low down
// wins over a narrower one higher up.
std::vector<Vec2> BenchGame::LongestClearStroke() {
    LinesDrawer* drawer = Drawer();
    const Camera* camera = Camera::Main();
    if (!drawer || !camera) return {};
    // The level's props are in place once the level has had a frame.
    Frame();
    // Wide and flat first, then narrower and taller, from the top down.
    for (float halfWidth : {3.0f, 2.5f, 2.0f, 1.5f, 1.0f})
        for (float drop : {1.0f, 0.6f, 0.4f})
            for (float top = 5.0f; top > -5.5f; top -= 0.25f) {
                std::vector<Vec2> points = LongestStroke(*drawer, top, halfWidth, drop);
                if (!StrokeIsClear(*drawer, points)) continue;
                // A press over a button of the screen starts no stroke.
                if (UI::IsPointOverUI(camera->WorldToScreenPoint(points.front()))) continue;
                return points;
            }
    return {};
}

// Nothing is drawn until the caller steps the frames. Zero means there was no camera or no point.
int BenchGame::QueueStroke(const std::vector<Vec2>& points) {
    const Camera* camera = Camera::Main();
    if (!camera || points.empty()) return 0;
    return StrokeReplay::Queue(*StrokeReplay::ScriptFor(*mWorld), *camera, points);
}

int BenchGame::DrawLongestStrokeUpToRelease() {
    const std::vector<Vec2> points = LongestClearStroke();
    if (points.empty()) return 0;
    // A stroke of 40 frames is stepped for 39, which leaves the release to be timed on its own.
    Frames(QueueStroke(points) - 1);
    return 1;
}

bool BenchGame::DrawLongestStroke() {
    if (DrawLongestStrokeUpToRelease() == 0) return false;
    Frame();
    return Drawer() && Drawer()->HasKeptLine();
}

}  // namespace lg::bench
