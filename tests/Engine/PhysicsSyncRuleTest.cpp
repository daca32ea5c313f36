// The rule of when physics reads a body or its colliders again: only after
// a write to something they are made from, and never for the body's own
// motion written back after a step.

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/Physics/SyncState.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Tests the change tracking that tells physics when to read a pose or a run of colliders again.
// SetUp builds a parent with the body's object under it and marks both the pose and the run as
// just read. Each test therefore starts with nothing pending, and a later true answer comes from
// the test's own write. The tests write to a transform, a layer or a parent, ask again, and in
// places acknowledge the read to see the answer fall back to false.
class PhysicsSyncRuleTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        parent = SceneObject::Create("Parent");
        object = SceneObject::Create("Body", parent);
        body.object = object;
        SyncState::PoseRead(body);
        run.object = object;
        run.body = &body;
        SyncState::RunChecked(run);
    }
    SceneObject* parent = nullptr;
    SceneObject* object = nullptr;
    PhysicsBody body;
    SyncState::Run run;
};

TEST_F(PhysicsSyncRuleTest, NothingWrittenNothingReadAgain) {
    EXPECT_FALSE(SyncState::PoseMayHaveChanged(body));
    EXPECT_FALSE(SyncState::RunNeedsCheck(run));
}

TEST_F(PhysicsSyncRuleTest, AWriteOnTheChainIsReadAgainOnce) {
    struct Case {
        const char* what;
        void (*write)(SceneObject& parent, SceneObject& object);
    };
    // Two of the three writes touch only the parent, so looking at the body's own object alone
    // would miss them.
    const Case cases[] = {
        {"the object moved", [](SceneObject&, SceneObject& o) { o.GetTransform().SetLocalPosition({1, 2}); }},
        {"the parent turned", [](SceneObject& p, SceneObject&) { p.GetTransform().SetLocalRotation(30); }},
        {"the parent scaled", [](SceneObject& p, SceneObject&) { p.GetTransform().SetLocalScale(2); }},
    };
    for (const Case& c : cases) {
        c.write(*parent, *object);
        EXPECT_TRUE(SyncState::PoseMayHaveChanged(body)) << c.what;
        EXPECT_TRUE(SyncState::RunNeedsCheck(run)) << c.what;
        // The cases share one body and one run. Without this acknowledgement the next case would
        // find the answer already true and prove nothing.
        SyncState::PoseRead(body);
        SyncState::RunChecked(run);
        EXPECT_FALSE(SyncState::PoseMayHaveChanged(body)) << c.what << ", once read";
        EXPECT_FALSE(SyncState::RunNeedsCheck(run)) << c.what << ", once checked";
    }
}

TEST_F(PhysicsSyncRuleTest, TheBodysOwnWriteBackLeavesItsCollidersAlone) {
    Transform& t = object->GetTransform();
    // Taken before the two writes, so that the stamps handed to MovedByStep enclose exactly those
    // writes and nothing else.
    uint64_t before = t.Stamp();
    t.SetLocalPosition({0, -0.1f});
    t.SetLocalRotation(3);
    SyncState::MovedByStep(body, before, t.Stamp());
    EXPECT_FALSE(SyncState::RunNeedsCheck(run)) << "the colliders rode along in the body";

    parent->GetTransform().SetLocalPosition({5, 0});
    EXPECT_TRUE(SyncState::RunNeedsCheck(run)) << "a write above the body is not its own motion";
}

TEST_F(PhysicsSyncRuleTest, ATeleportOrALayerChecksTheCollidersAgain) {
    SyncState::Teleported(body);
    EXPECT_TRUE(SyncState::RunNeedsCheck(run));
    // Clears the teleport's mark, so the next true answer can only come from the layer.
    SyncState::RunChecked(run);
    object->SetLayer(3);
    EXPECT_TRUE(SyncState::RunNeedsCheck(run));
    SyncState::RunChecked(run);
    EXPECT_FALSE(SyncState::RunNeedsCheck(run));
}

TEST_F(PhysicsSyncRuleTest, MarksAnswerOnceAndRegroupsComeWithReparenting) {
    SyncState sync;
    EXPECT_TRUE(sync.TakeRegroup()) << "a new world checks every collider";
    EXPECT_FALSE(sync.TakeRegroup());
    // The results are dropped on purpose: these calls empty whatever marks are still set, so that
    // the answers after SetParent come from it alone.
    sync.TakeHierarchyChange();
    sync.Resolved();
    sync.TakeRegroup();
    sync.TakeWriteOrder();
    object->SetParent(nullptr);
    EXPECT_TRUE(sync.TakeHierarchyChange());
    EXPECT_TRUE(sync.ResolveAll()) << "another parent may be another body";
    EXPECT_TRUE(sync.TakeRegroup());
    EXPECT_TRUE(sync.TakeWriteOrder());
    EXPECT_FALSE(sync.TakeHierarchyChange());
}

}  // namespace
}  // namespace lg::test
