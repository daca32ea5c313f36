/*
 * Keeps the record of screen openings and closings in one static list, which outlives each test's
 * world and so has to be cleared before the base set-up runs. The manager's two hooks append to
 * it, and the tests drain it by a swap, so each take starts a new stretch.
 */
#include "MMOFlowFixture.h"

#include "Engine/Core/Resources.h"
#include "Engine/Template/Register.h"

namespace lg::test {

std::vector<std::string>& RecordingMMOUIManager::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void RecordingMMOUIManager::Opened(MMOUIBase& pScreen) { Journal().push_back("open " + pScreen.TypeName()); }
void RecordingMMOUIManager::Closed(MMOUIBase& pScreen) { Journal().push_back("close " + pScreen.TypeName()); }

LG_REGISTER_COMPONENT(RecordingMMOUIManager) { t.Base<MMOUIManager>(); }

void MMOFlowTest::AddResourceRoots() { Resources::PrependRoot(std::string(LG_TEST_FIXTURES_DIR) + "/MMOFlows"); }

void MMOFlowTest::SetUp() {
    RecordingMMOUIManager::Journal().clear();
    MMOModuleTest::SetUp();
}

std::vector<std::string> MMOFlowTest::TakeJournal() {
    std::vector<std::string> taken;
    taken.swap(RecordingMMOUIManager::Journal());
    return taken;
}

void MMOFlowTest::FinishLoading() {
    MMOModuleTest::FinishLoading();
    // Drops the loading screen's entries, so a test's first take starts with its own screens.
    TakeJournal();
}

void MMOFlowTest::EndLevel(bool pPerfect) {
    Module().EndGame([this](bool pIsActive) {
        EXPECT_TRUE(pIsActive);
        ++endOvers;
    }, pPerfect);
}

}  // namespace lg::test
