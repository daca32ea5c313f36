// The SDK facade's hooks into the reward module: start-up waits for the
// module's loading screen, the module's events reach the game's bus, a paid
// rewarded ad moves the module's ad tasks, the level reward hears the
// game's balance and module level, and the level end always answers true.

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/World.h"
#include "Framework/Core/EventUtil.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModule.h"
#include "SDK/OfflineSDK.h"
#include "SDK/SDKUtilityTool.h"
#include "support/MMOFakeAgent.h"
#include "support/TempDataDir.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

class SDKModuleHooksTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        UseTestResources();
        MainThread::Clear();
        EventUtil::Clear();
        OfflineSDK::ResetForTests();
        MMOConstConfig::Unload();
        MMOConstConfig::Instance().AesKey.clear();  // nothing is sent
        MMOUserData::Load();
        MMOUserData::Instance().FinishLoading();
        SDKUtilityTool::SetMMOAgent(&agent);
        SDKUtilityTool::SetRewardModuleEnabled(true);
        world = std::make_unique<World>();
        EventUtil::AddListener(GameEventID::EnterMMO, EventHandlerFn::Function(&entered, [this](const EventArg& a) {
                                   entered.push_back(EventArgAs<bool>(a));
                               }));
    }
    void TearDown() override {
        world.reset();
        EventUtil::Clear();
        SDKUtilityTool::SetMMOAgent(nullptr);
        SDKUtilityTool::SetRewardModuleEnabled(false);
        LogCapture quiet;
        MMOAgentManager::Instance().Init(nullptr);
        MMOConstConfig::Unload();
        TempDataDirTest::TearDown();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world->Frame(1.0f / 60.0f);
    }

    MMOFakeAgent agent;
    std::unique_ptr<World> world;
    std::vector<bool> entered;
};

TEST_F(SDKModuleHooksTest, TheGameStartsOnceTheModulesLoadingLetsItAndTheEventsReachTheBus) {
    agent.mmoUser = false;  // no registration at the level start
    int inits = 0;
    SDKUtilityTool::InitSDK([&] { ++inits; });
    Step(30);
    EXPECT_EQ(inits, 0) << "the module's loading screen holds the game's start-up";
    Step(45);
    EXPECT_EQ(inits, 1);
    MMOModule* module = MMOModule::Existing();
    ASSERT_NE(module, nullptr);
    SDKUtilityTool::MMO_StartGame();
    Step(40);

    module->Enter(0);
    EXPECT_TRUE(SDKUtilityTool::isInMMO);
    module->Exit();
    EXPECT_FALSE(SDKUtilityTool::isInMMO);
    EXPECT_EQ(entered, (std::vector<bool>{true, false}));
    Step(60);
    EXPECT_EQ(inits, 1);
}

TEST_F(SDKModuleHooksTest, APaidAdMovesTheModulesAdTasksAndTheLevelRewardHearsTheGame) {
    agent.diamond = 4700;
    agent.level = 10;
    SDKUtilityTool::InitSDK([] {});
    Step(80);
    MMOUserData& data = MMOUserData::Instance();
    ASSERT_FALSE(data.TaskRecordList().empty());
    // The open collect task (5000): balance 4700 at level 10 gives max(100 / 3, 10).
    EXPECT_EQ(SDKUtilityTool::GetRewardDiamondOfLevel(), 33);

    // The 101 chain on its ad step.
    std::optional<MMOTaskRecord> chain;
    for (const MMOTaskRecord& r : data.TaskRecordList())
        if (r.TaskID == 101) chain = r;
    ASSERT_TRUE(chain);
    data.ModifyTaskRecord(*chain, 102);
    const std::string key = data.FindTaskRecord(chain->RecordID)->RecordKey();
    int paid = 0;
    OfflineSDK::PayNextRewardedAdForTests(true);
    SDKUtilityTool::PlayRewardAd(ORVRVPositionName::RV_Get_Tips, [&](bool p) { paid += p; }, nullptr);
    OfflineSDK::PayNextRewardedAdForTests(false);
    SDKUtilityTool::PlayRewardAd(ORVRVPositionName::RV_Get_Tips, [&](bool p) { paid += p; }, nullptr);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(data.GetTaskValue(key), 1) << "the paid ad counts, the unpaid one does not";

    int ends = 0;
    bool flag = false;
    agent.mmoUser = false;  // not accessible: at once
    SDKUtilityTool::MMO_EndGame([&](bool f) {
        ++ends;
        flag = f;
    }, true);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(flag) << "the win screen may ask for its native ad";
}

}  // namespace
}  // namespace lg::test
