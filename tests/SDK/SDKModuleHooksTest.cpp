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
#include "SDK/IGameRecord.h"
#include "SDK/MMORewardModule.h"
#include "SDK/SDKUtilityTool.h"
#include "support/MMOFakeAgent.h"
#include "support/SdkStandIn.h"
#include "support/TempDataDir.h"
#include "support/WorldFixture.h"
#include "SDK/MMORewardModule.h"

namespace lg::test {
namespace {

/// The game's record as the SDK layer reads it: a balance and a module level.
class FixedRecord final : public IGameRecord {
public:
    bool IsNewPlayer() const override { return false; }
    void SetIsNewPlayer(bool) override {}
    int Key() const override { return key; }
    int MMOLevel() const override { return level; }
    int CurrentLevel() const override { return 1; }
    int LevelCount() const override { return 80; }
    bool IsInLevel() const override { return false; }
    void JumpToLevel(int) override {}
    int key = 0;
    int level = 1;
};

class SDKModuleHooksTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        UseTestResources();
        MainThread::Clear();
        EventUtil::Clear();
        // The recording native SDK, but the facade's own module: MMOModule.
        sdk = &SdkStandIn::Install();
        SDKUtilityTool::SetRewardModule(nullptr);
        MMOConstConfig::Unload();
        MMOConstConfig::Instance().AesKey.clear();  // nothing is sent
        MMOUserData::Load();
        MMOUserData::Instance().FinishLoading();
        MMORewardModule::SetAgent(&agent);
        MMORewardModule::SetEnabled(true);
        world = std::make_unique<World>();
        EventUtil::AddListener(GameEventID::EnterMMO, EventHandlerFn::Function(&entered, [this](const EventArg& a) {
                                   entered.push_back(EventArgAs<bool>(a));
                               }));
    }
    void TearDown() override {
        world.reset();
        SDKUtilityTool::SetGameRecord(nullptr);
        EventUtil::Clear();
        MMORewardModule::SetAgent(nullptr);
        MMORewardModule::SetEnabled(false);
        LogCapture quiet;
        MMOAgentManager::Instance().Init(nullptr);
        MMOConstConfig::Unload();
        TempDataDirTest::TearDown();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world->Frame(1.0f / 60.0f);
    }

    MMOFakeAgent agent;
    SdkStandIn* sdk = nullptr;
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
    FixedRecord record;
    record.key = 4700;
    record.level = 10;
    SDKUtilityTool::SetGameRecord(&record);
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
    sdk->PayNextRewardedAd(true);
    SDKUtilityTool::PlayRewardAd(ORVRVPositionName::RV_Get_Tips, [&](bool p) { paid += p; }, nullptr);
    Step(3);
    sdk->PayNextRewardedAd(false);
    SDKUtilityTool::PlayRewardAd(ORVRVPositionName::RV_Get_Tips, [&](bool p) { paid += p; }, nullptr);
    Step(3);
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
