#pragma once
// The module with its real template and screens in a world of its own, as
// the game would start it, a host game the test controls (MMOFakeAgent),
// and taps through the real input path (UIDriver) at the design size.
// Requests fail in the next frame (no keys): the reward service is down
// unless a test starts the local one (UseLocalService).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/UI/UIDriver.h"
#include "MMOModuleFixture.h"

namespace lg::reward {
class RewardService;
}

namespace lg::test {

class MMOScreenTest : public MMOModuleTest {
protected:
    MMOScreenTest();
    ~MMOScreenTest() override;
    void SetUp() override;
    void TearDown() override;

    /// The local reward service on a free port, with the module pointed at it.
    void UseLocalService();
    /// Taps the object at `path` under the module's canvas ("MMOUIMain/Panel/Button_Exit").
    bool Tap(const std::string& path);

    std::unique_ptr<UIDriver> ui;
    std::unique_ptr<reward::RewardService> service;
};

}  // namespace lg::test
