// Scene loading by name, objects kept across loads, and lookups.

#include <gtest/gtest.h>

#include "Engine/TemplateTestTypes.h"
#include "support/Recorder.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Loads scenes by name and checks which objects survive and in what order their callbacks run.
// Recorder components write to one shared journal, which SetUp empties before each test.
// LoadSceneNow acts within the call, while LoadScene waits for the end of the next Step, so the
// journal then shows that frame's updates before the old objects go.
class SceneTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Recorder::Journal().clear();
    }
    // Returns the entries and leaves the journal empty, so each check sees just what happened
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(Recorder::Journal(), {}); }
};

TEST_F(SceneTest, LoadsByNameAndKeepsPersistentObjects) {
    ASSERT_TRUE(GetWorld().LoadSceneNow("First"));
    EXPECT_EQ(GetWorld().ActiveScene().Name(), "First");
    EXPECT_EQ(Take(), (std::vector<std::string>{"keeper.create", "keeper.enable", "local.create", "local.enable"}));
    SceneObject* keeper = GetWorld().FindObject("Keeper");
    ASSERT_NE(keeper, nullptr);
    GetWorld().KeepAcrossScenes(keeper->GetComponent<Recorder>()->Owner().Root());
    // A handle turns false once its object is gone, so it can be tested after the load, where a
    // raw pointer would dangle.
    Handle<SceneObject> local(GetWorld().FindObject("Local"));
    EXPECT_NE(GetWorld().FindObject("/Local/Prop/Core"), nullptr);
    Step();
    // Drops the entries of the first frame, so that j holds the frame of the load alone.
    Take();

    // A load requested during a frame happens at its end.
    GetWorld().LoadScene("Second");
    EXPECT_TRUE(local);
    Step();
    EXPECT_FALSE(local);
    std::vector<std::string> j = Take();
    // The active scene runs before the persistent one.
    std::vector<std::string> expected = {"local.update", "keeper.update", "local.late", "keeper.late",
                                         "local.disable", "local.destroy", "fresh.create", "fresh.enable"};
    // Updates run through both scenes before any late update. The old object is disabled and
    // destroyed before the new one is created, and the keeper adds no entry for the change.
    EXPECT_EQ(j, expected);
    EXPECT_EQ(GetWorld().FindObject("Keeper"), keeper) << "kept across the load";
    EXPECT_NE(GetWorld().FindObject("Fresh"), nullptr);
    EXPECT_EQ(GetWorld().FindFirst<Prop>(), nullptr);
}

TEST_F(SceneTest, AMissingSceneKeepsTheCurrentOne) {
    ASSERT_TRUE(GetWorld().LoadSceneNow("First"));
    LogCapture log;
    EXPECT_FALSE(GetWorld().LoadSceneNow("Nowhere"));
    EXPECT_TRUE(log.Contains("Nowhere", LogLevel::Error));
    EXPECT_EQ(GetWorld().ActiveScene().Name(), "First");
    EXPECT_NE(GetWorld().FindObject("Local"), nullptr);
}

TEST_F(SceneTest, FindFirstSkipsInactiveAndDeadObjects) {
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<Door>();
    SceneObject* b = SceneObject::Create("B");
    Door* second = b->AddComponent<Door>();
    a->SetActive(false);
    // A comes first but is inactive, so the search must pass over it and not end there.
    EXPECT_EQ(GetWorld().FindFirst<Door>(), second);
    Destroy(b);
    // Checked without a Step: a destroyed object is out of lookups at once.
    EXPECT_EQ(GetWorld().FindFirst<Door>(), nullptr);
    a->SetActive(true);
    EXPECT_NE(GetWorld().FindFirst<Door>(), nullptr);
}

}  // namespace
}  // namespace lg::test
