#pragma once
// The module in a world of its own, as the game would start it, with a host
// game the test controls (MMOFakeAgent) and a screen manager that records
// every opening and closing ("open MMOUIBonusGeneral"). The module's
// template is the real one with the recording manager in place of the real
// (tests/fixtures/MMOFlows). Requests fail at once: no keys, no network.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/World.h"
#include "MMO/Module/MMOModule.h"
#include "MMO/UI/MMOUIManager.h"
#include "support/MMOFakeAgent.h"
#include "support/TempDataDir.h"

namespace lg::test {

class RecordingMMOUIManager : public MMOUIManager {
public:
    static std::vector<std::string>& Journal();

protected:
    void Opened(MMOUIBase& pScreen) override;
    void Closed(MMOUIBase& pScreen) override;
};

class MMOFlowTest : public TempDataDirTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Makes the module and runs its start-up with the fake agent.
    void StartModule();
    void Step(int frames = 1);
    void StepSeconds(float seconds) { Step(int(seconds * 60.0f + 0.5f)); }

    MMOModule& Module() { return *MMOModule::Instance(); }
    template <typename T>
    T* Screen() {
        return Module().UIMgr()->GetUI<T>();
    }
    template <typename T>
    bool IsOpen() {
        T* s = Screen<T>();
        return s && s->IsOpened();
    }
    /// The recorded openings and closings since the last call.
    std::vector<std::string> TakeJournal();
    /// A registered module user, tutorial done: the bonuses are offered.
    void MakeRegisteredUser();
    /// The start-up is over and the loading screen closed.
    void FinishLoading();
    /// EndGame with a counter of its continuation.
    void EndLevel(bool pPerfect = false);

    MMOFakeAgent agent;
    std::unique_ptr<World> world;
    int initOvers = 0;
    int endOvers = 0;
    int enters = 0;
    int exits = 0;
};

}  // namespace lg::test
