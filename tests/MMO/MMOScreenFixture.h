#pragma once
// The module with its real template and screens in a world of its own, as
// the game would start it, a host game the test controls (MMOFakeAgent),
// and taps through the real input path (UIDriver) at the design size.
// Requests fail in the next frame (no keys): the reward service is down
// unless a test starts the local one (UseLocalService).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Core/World.h"
#include "Engine/UI/UIDriver.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/UI/MMOUIManager.h"
#include "MMOFakeAgent.h"
#include "support/TempDataDir.h"

namespace lg::reward {
class RewardService;
}

namespace lg::test {

class MMOScreenTest : public TempDataDirTest {
protected:
    MMOScreenTest();
    ~MMOScreenTest() override;
    void SetUp() override;
    void TearDown() override;

    /// Makes the module and runs its start-up with the fake agent.
    void StartModule();
    /// The local reward service on a free port, with the module pointed at it.
    void UseLocalService();
    void Step(int frames = 1);
    void StepSeconds(float seconds) { Step(int(seconds * 60.0f + 0.5f)); }
    /// Steps until `done` holds, the network waited for between frames; false after `seconds` of real time.
    bool StepUntil(const std::function<bool()>& done, double seconds = 5);

    MMOModule& Module() { return *MMOModule::Instance(); }
    MMOUIManager& Screens() { return *Module().UIMgr(); }
    template <typename T>
    T* Screen() {
        return Screens().GetUI<T>();
    }
    template <typename T>
    bool IsOpen() {
        T* s = Screen<T>();
        return s && s->IsOpened();
    }
    /// Taps the object at `path` under the module's canvas ("MMOUIMain/Panel/Button_Exit").
    bool Tap(const std::string& path);
    /// A registered module user, tutorial and movie done: the bonuses are offered.
    void MakeRegisteredUser();
    /// The start-up is over and the loading screen closed.
    void FinishLoading();

    MMOFakeAgent agent;
    std::unique_ptr<World> world;
    std::unique_ptr<UIDriver> ui;
    std::unique_ptr<reward::RewardService> service;
    int initOvers = 0;
    int enters = 0;
    int exits = 0;
};

}  // namespace lg::test
