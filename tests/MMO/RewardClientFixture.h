#pragma once
// A world, a fresh data folder and the local reward service on a free
// loopback port, with the module's settings pointed at it and given the
// tests' keys. Frames are stepped at 1/60 s; between frames the loop waits
// for the network instead of spinning.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Engine/Core/World.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "support/FreshDataDir.h"
#include "support/RewardServiceKit.h"

namespace lg::test {

class RewardClientTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    MMOAPIRequestManager& Client() { return *MMOAPIRequestManager::Instance(); }
    void Step(int frames = 1);
    /// Steps frames until `done` holds (true) or `seconds` of real time pass (false).
    bool StepUntil(const std::function<bool()>& done, double seconds = 5);
    /// Steps frames for `seconds` of real time (for what must not happen).
    void StepFor(double seconds);
    /// The last request the service decoded, or null.
    nlohmann::json LastRequest(const std::string& role) const;

    FreshDataDir mData;
    std::unique_ptr<reward::RewardService> mService;
    std::unique_ptr<World> mWorld;
};

}  // namespace lg::test
