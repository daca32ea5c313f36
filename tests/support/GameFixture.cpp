#include "support/GameFixture.h"

#include "Engine/Core/Layers.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/Resources.h"
#include "Engine/Render/Viewport.h"
#include "Engine/RenderBackend/RenderDevice.h"
#include "Engine/UI/Text.h"
#include "Framework/Core/EventUtil.h"
#include "Framework/Localization/LanguageTool.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "Game/Flow/GameController.h"
#include "Game/Flow/LauncherMain.h"
#include "Game/Level/BasicLevelLogic.h"
#include "Game/UI/Screens/UIGame/UIGame.h"
#include "SDK/ADHelper.h"
#include "SDK/MMORewardModule.h"
#include "SDK/SDKUtilityTool.h"
#include "support/SdkStandIn.h"
#include "support/StrokeScript.h"

namespace lg::test {
namespace {

// Only events listed here reach mEvents; waiting for one that is missing runs to the frame limit
// and reports false.
constexpr GameEventID kAllEvents[] = {
    GameEventID::StartDraw, GameEventID::EndDraw,     GameEventID::TimerEnd, GameEventID::SelectSkin,
    GameEventID::GameWin,   GameEventID::GameFail,    GameEventID::WinTrigger, GameEventID::FailTrigger,
    GameEventID::EnterMMO,  GameEventID::SetLinePhysicsState};

}  // namespace

// Also drops every bus listener, including the fixture's own, so NewWorld has to add those again
// after calling this.
void ResetGameStatics() {
    EventUtil::Clear();
    MainThread::Clear();
    SdkStandIn::Uninstall();
    // Without the stand-in the facade's module is the real one: switched
    // off, unless a test of the module turns it on.
    MMORewardModule::SetEnabled(false);
    ADHelper::ResetForTests();
    UserInfo::ResetLevelOrderForTests();
    UserInfo::SetSkinTableCheck({});
    LauncherMain::DelInitCallback = nullptr;
    GameController::StartAtLevel(0);
    LanguageTool::Uninstall();
}

std::string GameFixtureRoot() { return std::string(LG_TEST_FIXTURES_DIR) + "/Game"; }

void GameTest::SetUp() {
    TempDataDirTest::SetUp();
    NewWorld();
    // When StartsGame is false, SetUp ends with a World but no scene loaded, and the test calls
    // StartGame itself. A failed ASSERT here keeps the test body from running.
    if (StartsGame()) {
        ASSERT_TRUE(StartGame());
    }
}

void GameTest::NewWorld() {
    // The order matters: the UI driver was built on the World, so it goes first; the render system
    // then lets go of the device, and the device dies after the World that used it.
    mUI.reset();
    if (mWorld && mDevice) mWorld->System<RenderSystem>().SetDevice(nullptr);
    mWorld.reset();
    mDevice.reset();
    ResetGameStatics();
    InstallSdk();
    // Earlier roots win, so a suite's extra roots hide fixture files and the fixture levels hide
    // the game's own.
    std::vector<std::filesystem::path> roots;
    for (const std::string& r : ExtraRoots()) roots.emplace_back(r);
    roots.emplace_back(GameFixtureRoot());
    roots.emplace_back(LG_RESOURCES_DIR);
    roots.emplace_back(std::string(LG_GENERATED_DIR) + "/Resources");
    Resources::SetRoots(roots);
    Layers::ResetDefaults();
    UserData::Load();  // what the folder holds: in SetUp a first run
    mWorld = std::make_unique<World>();
    mWorld->System<Screen>().SetWindowSize({720, 1280});
    // Added after ResetGameStatics, whose EventUtil::Clear would remove them. mEvents itself is
    // not emptied here, so after Relaunch it still holds the earlier events.
    for (GameEventID id : kAllEvents)
        EventUtil::AddListener(id, EventHandlerFn::Function(&mEvents, [this, id](const EventArg&) {
                                   mEvents.push_back(id);
                               }));
}

bool GameTest::Relaunch() {
    // The stores are reopened and the cache emptied first, so that UserData::Load in NewWorld
    // reads what was really saved and not what memory still held.
    Reopen();
    Resources::ClearCache();
    NewWorld();
    return StartGame();
}

void GameTest::TearDown() {
    mUI.reset();
    if (mWorld && mDevice) mWorld->System<RenderSystem>().SetDevice(nullptr);
    mWorld.reset();
    mDevice.reset();
    ResetGameStatics();
    TempDataDirTest::TearDown();
}

bool GameTest::StartGame() {
    if (!mWorld->LoadSceneNow("Start")) return false;
    return StepUntilScene(SceneState::Main);
}

// Throws instead of returning null, so a test that calls it before the start-up fails with a
// message and does not crash.
GameController& GameTest::Root() {
    GameController* root = GameController::Instance();
    if (!root) throw std::runtime_error("no GameController");
    return *root;
}

BasicLevelLogic& GameTest::Runner() {
    BasicLevelLogic* runner = BasicLevelLogic::Instance();
    if (!runner) throw std::runtime_error("no BasicLevelLogic");
    return *runner;
}

UIGame* GameTest::GameForm() {
    UIManager* ui = UIManager::Existing();
    return ui ? ui->GetForm<UIGame>(CommonConst::UIGame) : nullptr;
}

UIDriver& GameTest::UI() {
    if (!mUI) mUI = std::make_unique<UIDriver>(*mWorld);
    return *mUI;
}

void GameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) mWorld->Frame(1.0f / 60.0f);
}

bool GameTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
    // Steps before it checks: a condition that already holds still costs one frame, and maxFrames
    // 0 gives false without asking.
    for (int i = 0; i < maxFrames; ++i) {
        Step();
        if (done()) return true;
    }
    return false;
}

bool GameTest::StepUntilEvent(GameEventID id, int maxFrames) {
    // Only events sent from now on count. With 4 events logged, the scan starts at index 4, so an
    // older event of the same id does not end the wait.
    size_t seen = mEvents.size();
    return StepUntil(
        [&] {
            for (size_t i = seen; i < mEvents.size(); ++i)
                if (mEvents[i] == id) return true;
            return false;
        },
        maxFrames);
}

std::optional<GameEventID> GameTest::StepUntilVerdict(int maxFrames) {
    size_t seen = mEvents.size();
    std::optional<GameEventID> verdict;
    StepUntil(
        [&] {
            // Stops at the first verdict, so if both events arrive in one frame the one sent
            // earlier is returned.
            for (size_t i = seen; i < mEvents.size() && !verdict; ++i)
                if (mEvents[i] == GameEventID::GameWin || mEvents[i] == GameEventID::GameFail) verdict = mEvents[i];
            return verdict.has_value();
        },
        maxFrames);
    return verdict;
}

bool GameTest::StepUntilScene(SceneState state, int maxFrames) {
    return StepUntil(
        [&] {
            GameController* root = GameController::Instance();
            UIManager* ui = UIManager::Existing();
            // The state alone is not enough: it must also be initialised, finished changing scene
            // and rid of the transition form, which may still be shown after the state has
            // changed.
            return root && root->IsInitialised() && !root->IsChangingScene() && root->GameSceneState() == state &&
                   ui && !ui->IsShown(CommonConst::UITransition);
        },
        maxFrames);
}

bool GameTest::EnterLevel(int level) {
    UserInfo::SetCurLevelType(LevelType::Basic);
    // Reads the whole record, changes only the selected level and writes it back before the scene
    // change, so the other fields keep their values.
    LevelInfo info = UserInfo::GetLevelInfoByType(LevelType::Basic);
    info.CurSelectLv = level;
    UserInfo::SetLevelInfoByType(LevelType::Basic, info);
    Root().ChangeSceneState(SceneState::Game);
    return StepUntilScene(SceneState::Game);
}

void GameTest::DrawStroke(const std::vector<Vec2>& waypoints, int framesPerLeg) {
    StrokeScript stroke(*mWorld);
    stroke.Draw(waypoints, framesPerLeg);
    // Runs all frames of the script and one more before the local stroke goes out of scope.
    Step(stroke.Frames() + 1);
}

bool GameTest::Click(const std::string& path) { return UI().Click(path); }

std::string GameTest::Label(const std::string& path) {
    SceneObject* object = mWorld->FindObject(path);
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

std::string GameTest::GamePath(const std::string& child) { return "Canvas/Normal/UIGame/" + child; }

bool GameTest::SaveScreenshot(const std::string& file) {
    RenderSystem& renderer = mWorld->System<RenderSystem>();
    // The device is made on the first screenshot and kept for later ones. The renderer gets only a
    // raw pointer, which is why NewWorld and TearDown detach it before freeing the device.
    if (!mDevice) {
        mDevice = CreateSoftwareRenderDevice({720, 1280});
        if (!mDevice) return false;
        renderer.SetDevice(mDevice.get());
    }
    return renderer.SaveScreenshot(file);
}

}  // namespace lg::test
