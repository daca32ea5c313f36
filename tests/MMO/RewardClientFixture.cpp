/*
 * Sets up and takes down the client tests' surroundings in order: resources and data folder, then
 * the service, then the settings that point to it, and the world last.
 */
#include "RewardClientFixture.h"

#include "Engine/Core/MainThread.h"
#include "MMO/Core/MMOConstConfig.h"
#include "MMO/Net/UUIDTool.h"
#include "support/WorldFixture.h"

namespace lg::test {

void RewardClientTest::SetUp() {
    UseTestResources();
    mData.Open("lg_mmo_net_");
    UUIDTool::Reset();
    MMOConstConfig::Unload();
    mService = std::make_unique<reward::RewardService>(TestServiceSettings());
    // A result of 0 or less ends the set-up here, before the world exists.
    ASSERT_GT(mService->Start(), 0);
    UseService(*mService);
    MainThread::Clear();
    mWorld = std::make_unique<World>();
}

void RewardClientTest::TearDown() {
    // The world goes first, while the service it may be talking to still exists.
    mWorld.reset();
    mService.reset();
    MMOConstConfig::Unload();
    UUIDTool::Reset();
    mData.Close();
}

void RewardClientTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) mWorld->Frame(1.0f / 60.0f);
}

bool RewardClientTest::StepUntil(const std::function<bool()>& done, double seconds) {
    return StepWorldUntil(*mWorld, done, seconds);
}

void RewardClientTest::StepFor(double seconds) {
    // The condition never holds, so the full time passes.
    StepUntil([] { return false; }, seconds);
}

nlohmann::json RewardClientTest::LastRequest(const std::string& role) const {
    std::vector<reward::RewardJournalEntry> journal = mService->Journal();
    // Newest entry first, so repeated calls give the latest.
    for (auto it = journal.rbegin(); it != journal.rend(); ++it)
        if (it->api == role) return it->request;
    return nullptr;
}

}  // namespace lg::test
