/*
 * Builds a repeatable surrounding for module tests and takes it down again. SetUp puts the
 * process-wide state (resources, config, clock, random source, focus, saved data) into a known
 * condition before it makes the world, and TearDown destroys the world before it resets that
 * state. In between, StartModule hooks up the counters and starts the module, and the step helpers
 * move time on in frames of 1/60 s.
 */
#include "MMOModuleFixture.h"

#include <chrono>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/Resources.h"
#include "Engine/Net/InternetReachability.h"
#include "Engine/Platform/ApplicationFocus.h"
#include "MMO/Agent/MMOAgentManager.h"
#include "MMO/Core/MMOClock.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Core/MMORandom.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Net/UUIDTool.h"
#include "support/RewardServiceKit.h"
#include "support/WorldFixture.h"

namespace lg::test {

void MMOModuleTest::SetUp() {
    TempDataDirTest::SetUp();
    UseTestResources();
    AddResourceRoots();
    // Roots are set before the cache is cleared and the config is fetched, so nothing loaded under
    // an earlier test's roots is used again.
    Resources::ClearCache();
    MMOConstConfig::Unload();
    UUIDTool::Reset();
    MMOConstConfig& config = MMOConstConfig::Instance();
    // Without keys nothing is sent: every request fails in the next frame.
    config.AesKey.clear();
    config.AesIV.clear();
    MMORandom::Seed(7);
    using namespace std::chrono;
    const local_seconds now = local_days(year(2025) / February / 14) + hours(10);
    // The time is captured by value, so the clock stands still however many frames run.
    MMOClock::SetSource([now] { return now; });
    InternetReachability::SetSource({});
    ApplicationFocus::Change(true);
    MainThread::Clear();
    MMOUserData::Load();
    world = std::make_unique<World>();
}

void MMOModuleTest::TearDown() {
    world.reset();
    LogCapture quiet;
    // The agent is a member of the fixture and dies with it, so the manager must let go of its
    // pointer here.
    MMOAgentManager::Instance().Init(nullptr);
    MMOClock::SetSource({});
    InternetReachability::SetSource({});
    ApplicationFocus::Change(true);
    MMOConstConfig::Unload();
    UUIDTool::Reset();
    MainThread::Clear();
    UseTestResources();
    Resources::ClearCache();
    TempDataDirTest::TearDown();
}

// The listeners are added before Init so that events raised during start-up are counted too. A
// failed assertion leaves just this helper; the test itself runs on.
void MMOModuleTest::StartModule() {
    MMOModule* module = MMOModule::Instance();
    ASSERT_NE(module, nullptr);
    module->OnEnter.Add(MMOModule::EventHandler::Function(&enters, [this](const std::monostate&) { ++enters; }));
    module->OnExit.Add(MMOModule::EventHandler::Function(&exits, [this](const std::monostate&) { ++exits; }));
    MMOModule::EnableMMO(true, true);
    module->Init(&agent, [this] { ++initOvers; });
}

void MMOModuleTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Frame(1.0f / 60.0f);
}

bool MMOModuleTest::StepUntil(const std::function<bool()>& done, double seconds) {
    return StepWorldUntil(*world, done, seconds);
}

void MMOModuleTest::MakeRegisteredUser() {
    MMOUserData& data = MMOUserData::Instance();
    data.SetUsername("builder_kid");
    data.FinishFirstSubmit();
    data.FinishGuide();
    data.FinishMovie();
    agent.mmoUser = true;
}

void MMOModuleTest::FinishLoading() {
    // The wait depends on the saved data: 66 frames for a later start, 606 for a first one. The 36
    // frames after StartGame cover the half second in which the bar fills up and the screen
    // closes.
    StepSeconds(MMOUserData::Instance().HasFirstLoaded() ? 1.1f : 10.1f);
    Module().StartGame(nullptr);
    StepSeconds(0.6f);
}

}  // namespace lg::test
