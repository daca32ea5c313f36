#pragma once
// The module in a world of its own, as the game would start it, with a host
// game the test controls (MMOFakeAgent) and a screen manager that records
// every opening and closing ("open MMOUIBonusGeneral"). The module's
// template is the real one with the recording manager in place of the real
// (tests/fixtures/MMOFlows). Requests fail at once: no keys, no network.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MMO/UI/MMOUIManager.h"
#include "MMOModuleFixture.h"

namespace lg::test {

class RecordingMMOUIManager : public MMOUIManager {
public:
    static std::vector<std::string>& Journal();

protected:
    void Opened(MMOUIBase& pScreen) override;
    void Closed(MMOUIBase& pScreen) override;
};

class MMOFlowTest : public MMOModuleTest {
protected:
    void SetUp() override;
    void AddResourceRoots() override;

    /// The recorded openings and closings since the last call.
    std::vector<std::string> TakeJournal();
    /// The start-up is over, the loading screen closed and the journal emptied.
    void FinishLoading() override;
    /// EndGame with a counter of its continuation.
    void EndLevel(bool pPerfect = false);

    int endOvers = 0;
};

}  // namespace lg::test
