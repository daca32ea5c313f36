/*
 * Builds a new world for each test once the resource roots and default layers are set and the
 * main-thread state is cleared, and advances it in fixed steps.
 */
#include "support/WorldFixture.h"

#include "Engine/Core/Layers.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/Resources.h"

namespace lg::test {

void UseTestResources() {
    Resources::SetRoots({LG_TEST_FIXTURES_DIR, LG_RESOURCES_DIR, std::string(LG_GENERATED_DIR) + "/Resources"});
    Layers::ResetDefaults();
}

void WorldTest::SetUp() {
    UseTestResources();
    MainThread::Clear();
    mWorld = std::make_unique<World>();
}

void WorldTest::TearDown() { mWorld.reset(); }

void WorldTest::Restart() {
    // Destroys the old world before the new one is constructed, so the two never overlap.
    mWorld.reset();
    mWorld = std::make_unique<World>();
}

void WorldTest::Step(int n) {
    for (int i = 0; i < n; ++i) mWorld->Frame(1.0f / 60.0f);
}

}  // namespace lg::test
