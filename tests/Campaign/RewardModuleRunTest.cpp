// The game with the reward module in its path, headless, against the local
// reward service on loopback: start-up through the module's loading screen
// and login, three levels won as a player wins them (the module's pop-ups
// taken as a player takes them), one win screen per level, and the game's
// balance, the module's record and the service's account agreeing. Then
// the same with the service down: start-up finishes, play goes on, and the
// next login catches up.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Campaign/CampaignRun.h"
#include "Engine/Core/World.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Net/HttpSystem.h"
#include "Engine/Platform/ApplicationFocus.h"
#include "Engine/Platform/DataDirectory.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Storage/SavePackage.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Util/CommonConst.h"
#include "Game/Autoplay/Autoplay.h"
#include "Game/Data/UserInfo.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMOEncrypt.h"
#include "MMO/Net/MMORequests.h"
#include "MMO/Net/MMORespond.h"
#include "MMO/Net/UUIDTool.h"
#include "SDK/SDKUtilityTool.h"
#include "support/RewardServiceKit.h"
#include "SDK/MMORewardModule.h"

namespace lg::test {
namespace {

class RewardModuleRunTest : public CampaignRunTest {
protected:
    void SetUp() override {
        CampaignRunTest::SetUp();
        UUIDTool::Reset();
        service = std::make_unique<reward::RewardService>(TestServiceSettings());
        ASSERT_GT(service->Start(), 0);
        MMOConstConfig::Unload();
        UseService(*service);
        // The stand-in's native side, but the facade's own module: MMOModule.
        SDKUtilityTool::SetRewardModule(nullptr);
        MMORewardModule::SetEnabled(true);
        // A module user who registered and saw the tutorial: the bonuses are offered.
        SDKUtilityTool::SetUserSource(true);
        MMOUserData::Load();
        MMOUserData& data = MMOUserData::Instance();
        data.SetUsername("builder_kid");
        data.FinishFirstSubmit();
        data.FinishGuide();
        world = std::make_unique<World>();
        world->System<Screen>().SetWindowSize({720, 1280});
        play = std::make_unique<Autoplay>(*world);
        // Frames of 1/60 s; between them the network gets a moment when a request is out.
        play->SetFrameStep([this] {
            if (HttpClient* http = HttpSystem::Current(); http && http->InFlight() > 0) http->WaitForNetwork(2);
            world->Frame(1.0f / 60.0f);
            CountWinScreens();
            return true;
        });
    }
    void TearDown() override {
        play.reset();
        world.reset();
        MMORewardModule::SetEnabled(false);
        SDKUtilityTool::SetUserSource(false);
        service.reset();
        MMOConstConfig::Unload();
        UUIDTool::Reset();
        CampaignRunTest::TearDown();
    }
    void CountWinScreens() {
        UIManager* ui = UIManager::Existing();
        const bool shown = ui && ui->IsShown(CommonConst::UIWin);
        if (shown && !winShown) ++winScreens;
        winShown = shown;
        MMOModule* module = MMOModule::Existing();
        if (module && !subscribed) {
            module->OnEnter.Add(MMOModule::EventHandler::Function(&enters, [this](const std::monostate&) { ++enters; }));
            module->OnExit.Add(MMOModule::EventHandler::Function(&exits, [this](const std::monostate&) { ++exits; }));
            subscribed = true;
        }
    }
    bool StepUntilIdle(int frames = 600) {
        return play->StepUntil(
            [] {
                MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
                return !client || client->RunningCount() == 0;
            },
            frames);
    }
    /// Plays the current level's hint and goes on from its win screen.
    void WinLevel() {
        const int before = winScreens;
        LevelResult r = play->PlayHint();
        ASSERT_TRUE(r.Won()) << FormatResult(r);
        ASSERT_TRUE(play->ContinueFromWin()) << "level " << r.level;
        EXPECT_EQ(winScreens, before + 1) << "one win screen for level " << r.level;
    }
    std::optional<reward::RewardAccount> Account() { return service->Store().Find(MMORequestLogin().uid); }
    bool LoggedIn() {
        MMOAPIRequestManager* client = MMOAPIRequestManager::Instance();
        return client && client->GetData<MMORespondLogin>().has_value();
    }
    /// Uploads the save (a focus change does) and checks that the service holds this very file.
    void ExpectCloudCopyIsTheSaveFile() {
        ApplicationFocus::Change(false);
        ASSERT_TRUE(StepUntilIdle());
        ApplicationFocus::Change(true);
        ASSERT_TRUE(StepUntilIdle());
        std::optional<reward::RewardAccount> account = Account();
        ASSERT_TRUE(account);
        std::ifstream in(DataDirectory::Get() / SavePackage::kFileName, std::ios::binary);
        std::stringstream file;
        file << in.rdbuf();
        EXPECT_EQ(MMOEncrypt::MD5DecryptBytes(account->data, kTestWebKeys), file.str())
            << "the service's cloud copy is the save file: the balance and the module's record agree";
        EXPECT_EQ(account->version, MMOUserData::Instance().DataVersion());
    }

    std::unique_ptr<reward::RewardService> service;
    std::unique_ptr<World> world;
    std::unique_ptr<Autoplay> play;
    int winScreens = 0;
    bool winShown = false;
    bool subscribed = false;
    int enters = 0;
    int exits = 0;
};

TEST_F(RewardModuleRunTest, ThreeLevelsWithTheModuleAgreeWithTheService) {
    ASSERT_TRUE(play->StartUp()) << "start-up through the module's loading screen";
    ASSERT_TRUE(play->StepUntil([this] { return LoggedIn(); }, 600));
    ASSERT_TRUE(play->TapStart());
    EXPECT_TRUE(MMOModule::Existing()->IsAccessible());
    const int startKey = UserInfo::Key();
    for (int i = 0; i < 3; ++i) WinLevel();
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(UserInfo::MMOLevel(), 4);
    EXPECT_EQ(Account()->level, 3) << "the last module level passed";
    EXPECT_GT(UserInfo::Key(), startKey);
    // Level 3 gives skin pieces; every pop-up that turned the module on turned it off once.
    int pieces = 0;
    for (const auto& [skin, count] : MMOUserData::Instance().SkinPieceCountDic()) pieces += count;
    EXPECT_EQ(pieces, 10);
    EXPECT_GE(enters, 1);
    EXPECT_EQ(enters, exits);
    EXPECT_FALSE(MMOModule::Existing()->MMOIsOn());
    ExpectCloudCopyIsTheSaveFile();
}

TEST_F(RewardModuleRunTest, WithTheServiceDownPlayGoesOnAndTheNextLoginCatchesUp) {
    reward::RewardFaults down;
    down.dropConnection = true;
    service->SetFaults(down);
    ASSERT_TRUE(play->StartUp()) << "start-up finishes without the service";
    ASSERT_TRUE(play->TapStart());
    for (int i = 0; i < 2; ++i) WinLevel();
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_FALSE(LoggedIn());
    EXPECT_FALSE(Account());

    service->ClearFaults();
    ApplicationFocus::Change(false);
    ApplicationFocus::Change(true);
    ASSERT_TRUE(play->StepUntil([this] { return LoggedIn(); }, 600));
    WinLevel();
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Account()->level, 3);
    ExpectCloudCopyIsTheSaveFile();
}

}  // namespace
}  // namespace lg::test
