#include "MMOFlowFixture.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/Resources.h"
#include "Engine/Net/InternetReachability.h"
#include "Engine/Template/Register.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Core/MMOClock.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Core/MMORandom.h"
#include "MMO/Data/MMOUserData.h"
#include "support/WorldFixture.h"

namespace lg::test {

std::vector<std::string>& RecordingMMOUIManager::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void RecordingMMOUIManager::Opened(MMOUIBase& pScreen) { Journal().push_back("open " + pScreen.TypeName()); }
void RecordingMMOUIManager::Closed(MMOUIBase& pScreen) { Journal().push_back("close " + pScreen.TypeName()); }

LG_REGISTER_COMPONENT(RecordingMMOUIManager) { t.Base<MMOUIManager>(); }

void MMOFlowTest::SetUp() {
    TempDataDirTest::SetUp();
    UseTestResources();
    Resources::PrependRoot(std::string(LG_TEST_FIXTURES_DIR) + "/MMOFlows");
    Resources::ClearCache();
    MMOConstConfig::Unload();
    MMOConstConfig& config = MMOConstConfig::Instance();
    // Without keys nothing is sent: every request fails in the next frame.
    config.AesKey.clear();
    config.AesIV.clear();
    MMORandom::Seed(7);
    using namespace std::chrono;
    const local_seconds now = local_days(year(2025) / February / 14) + hours(10);
    MMOClock::SetSource([now] { return now; });
    InternetReachability::SetSource({});
    MainThread::Clear();
    RecordingMMOUIManager::Journal().clear();
    MMOUserData::Load();
    world = std::make_unique<World>();
}

void MMOFlowTest::TearDown() {
    world.reset();
    LogCapture quiet;
    MMOAgentManager::Instance().Init(nullptr);
    MMOClock::SetSource({});
    InternetReachability::SetSource({});
    MMOConstConfig::Unload();
    UseTestResources();
    Resources::ClearCache();
    TempDataDirTest::TearDown();
}

void MMOFlowTest::StartModule() {
    MMOModule* module = MMOModule::Instance();
    ASSERT_NE(module, nullptr);
    module->OnEnter.Add(MMOModule::EventHandler::Function(&enters, [this](const std::monostate&) { ++enters; }));
    module->OnExit.Add(MMOModule::EventHandler::Function(&exits, [this](const std::monostate&) { ++exits; }));
    MMOModule::EnableMMO(true, true);
    module->Init(&agent, [this] { ++initOvers; });
}

void MMOFlowTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Frame(1.0f / 60.0f);
}

std::vector<std::string> MMOFlowTest::TakeJournal() {
    std::vector<std::string> taken;
    taken.swap(RecordingMMOUIManager::Journal());
    return taken;
}

void MMOFlowTest::MakeRegisteredUser() {
    MMOUserData& data = MMOUserData::Instance();
    data.SetUsername("builder_kid");
    data.FinishFirstSubmit();
    data.FinishGuide();
    data.FinishMovie();
    agent.mmoUser = true;
}

void MMOFlowTest::FinishLoading() {
    StepSeconds(MMOUserData::Instance().HasFirstLoaded() ? 1.1f : 10.1f);
    Module().StartGame(nullptr);
    StepSeconds(0.6f);
    TakeJournal();
}

void MMOFlowTest::EndLevel(bool pPerfect) {
    Module().EndGame([this](bool pIsActive) {
        EXPECT_TRUE(pIsActive);
        ++endOvers;
    }, pPerfect);
}

}  // namespace lg::test
