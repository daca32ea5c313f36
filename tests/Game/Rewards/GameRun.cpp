/*
 * Boots the game in a clean world for each test and drives it frame by frame at a fixed 1/60 s.
 * SetUp resets the process-wide state (resource roots, listeners, SDK, user data) before it builds
 * the world and the UI driver. StartGame has to come before EnterLevel, Root and UI, which
 * dereference singletons without a null check. Both stages poll the game's scene state and then
 * step 40 more frames.
 */
#include "Game/Rewards/GameRun.h"

#include <gtest/gtest.h>

#include "Engine/Core/MainThread.h"
#include "Engine/Core/Resources.h"
#include "Engine/Render/Viewport.h"
#include "Framework/Core/EventUtil.h"
#include "Game/Data/UserData.h"
#include "Game/Data/UserInfo.h"
#include "Game/Flow/GameController.h"
#include "Game/Level/BasicLevelLogic.h"
#include "SDK/ADHelper.h"
#include "support/SdkStandIn.h"
#include "SDK/SDKUtilityTool.h"
#include "support/WorldFixture.h"
#include "SDK/MMORewardModule.h"

namespace lg::test {

void GameRunTest::SetUp() {
    TempDataDirTest::SetUp();
    // The game's own resources, with only the bare test levels in front: the
    // general fixtures would shadow the game's screen-name map.
    UseTestResources();
    Resources::SetRoots({std::string(LG_TEST_FIXTURES_DIR) + "/GameRun", LG_RESOURCES_DIR,
                         std::string(LG_GENERATED_DIR) + "/Resources"});
    MainThread::Clear();
    EventUtil::Clear();
    SdkStandIn::Install();
    ADHelper::ResetForTests();
    MMORewardModule::SetEnabled(false);
    UserInfo::SetSkinTableCheck({});
    UserData::Load();
    mWorld = std::make_unique<World>();
    mWorld->System<Screen>().SetWindowSize({720, 1280});
    mDriver = std::make_unique<UIDriver>(*mWorld);
}

void GameRunTest::TearDown() {
    // The driver was built on a reference to the world, so it goes first; the listeners are
    // cleared only after the world's objects are gone.
    mDriver.reset();
    mWorld.reset();
    EventUtil::Clear();
    SdkStandIn::Uninstall();
    UserInfo::SetSkinTableCheck({});
    TempDataDirTest::TearDown();
}

void GameRunTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) mWorld->Frame(1.0f / 60.0f);
}

GameController& GameRunTest::Root() const { return *GameController::Instance(); }
UIManager& GameRunTest::UI() const { return *UIManager::GetInstance(); }
bool GameRunTest::IsShown(const std::string& name) const { return UI().IsShown(name); }

void GameRunTest::StartGame() {
    ASSERT_TRUE(mWorld->LoadSceneNow("Start"));
    // Waits at most 600 frames, which is 10 s of game time. The controller is looked up again on
    // each frame and checked for null, because it may not exist yet on the first ones.
    ASSERT_TRUE(StepUntil([] {
        GameController* root = GameController::Instance();
        return root && root->IsInitialised() && root->GameSceneState() == SceneState::Main && !root->IsChangingScene();
    })) << "the game did not reach the main scene";
    Step(40);  // the fade-out
}

void GameRunTest::EnterLevel() {
    UserInfo::SetCurLevelType(LevelType::Basic);
    Root().ChangeSceneState(SceneState::Game);
    ASSERT_TRUE(StepUntil([this] { return Root().GameSceneState() == SceneState::Game && !Root().IsChangingScene(); }));
    Step(40);
    ASSERT_NE(BasicLevelLogic::Instance(), nullptr);
    ASSERT_TRUE(BasicLevelLogic::Instance()->levelObject) << "no level was placed";
}

}  // namespace lg::test
