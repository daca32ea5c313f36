/*
 * Sets up and clears the world around each props test and registers CallCounter as a component
 * whose Count templates can bind. Place stores the instantiated level in mLevel, which Find
 * searches, so a test places its level before it looks anything up.
 */
#include "Game/Props/PropsKit.h"

#include "Engine/Core/MainThread.h"
#include "Engine/Template/Register.h"
#include "support/WorldFixture.h"

namespace lg::test {

LG_REGISTER_COMPONENT(CallCounter) { t.Call("Count", &CallCounter::Count); }

void PropsTest::SetUp() {
    TempDataDirTest::SetUp();
    UseTestResources();
    MainThread::Clear();
    EventUtil::Clear();
    mWorld = std::make_unique<World>();
}

void PropsTest::TearDown() {
    // The world goes first, so listeners still registered after its objects are gone are dropped
    // before the next test.
    mWorld.reset();
    EventUtil::Clear();
    TempDataDirTest::TearDown();
}

SceneObject* PropsTest::Place(const std::string& name) {
    auto level = Resources::Load<Template>("PropLevels/" + name);
    EXPECT_NE(level, nullptr) << name;
    mLevel = level ? level->Instantiate(nullptr) : nullptr;
    EXPECT_NE(mLevel, nullptr) << name;
    return mLevel;
}

void PropsTest::Step(int n) {
    for (int i = 0; i < n; ++i) mWorld->Frame(1.0f / 60.0f);
}

SceneObject* PropsTest::Find(const std::string& path) const {
    SceneObject* o = mLevel ? mLevel->FindChild(path) : nullptr;
    EXPECT_NE(o, nullptr) << path;
    return o;
}

}  // namespace lg::test
