#pragma once
// The module in a world of its own, as the game would start it, with a host
// game the test controls (MMOFakeAgent): what the flow and the screen
// fixtures share. Requests fail in the next frame (no keys, no network);
// the clock stands at a fixed morning and the random source is seeded.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Engine/Core/World.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/UI/MMOUIManager.h"
#include "support/MMOFakeAgent.h"
#include "support/TempDataDir.h"

namespace lg::test {

class MMOModuleTest : public TempDataDirTest {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Resource roots a fixture puts before the test resources (before the world is made).
    virtual void AddResourceRoots() {}

    /// Makes the module and runs its start-up with the fake agent.
    void StartModule();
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
    /// A registered module user, tutorial and movie done: the bonuses are offered.
    void MakeRegisteredUser();
    /// The start-up is over and the loading screen closed.
    virtual void FinishLoading();

    MMOFakeAgent agent;
    std::unique_ptr<World> world;
    int initOvers = 0;
    int enters = 0;
    int exits = 0;
};

}  // namespace lg::test
