// Component hooks, activation, deferred destroy and weak handles.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/Core/Handle.h"
#include "support/Recorder.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

using Journal = std::vector<std::string>;

// Builds small object trees, steps the world frame by frame and compares the exact order of hooks
// that Recorder components wrote to one shared journal. Changes made between frames, or from
// inside a hook, show up as entries present, missing or moved. Because the journal is shared, it
// is emptied before each test and again by each Take, so a check sees only what happened since the
// last one. The transform tests leave the journal alone and check placement, parent links and
// change stamps directly.
class LifecycleTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The journal is not part of the world, so entries from an earlier test would otherwise
        // still be in it.
        Recorder::Journal().clear();
    }
    // On an active object the create and enable hooks run inside AddComponent, before the label is
    // set, so they are journaled under the default "r". Tests that go on with an active object
    // call Take or Step first to get rid of those two entries.
    Recorder* AddRecorder(SceneObject* o, const std::string& label) {
        auto* r = o->AddComponent<Recorder>();
        r->label = label;
        return r;
    }
    // Returns the entries so far and leaves the journal empty in one step.
    Journal Take() { return std::exchange(Recorder::Journal(), {}); }
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    SceneObject* o = SceneObject::Create("A");
    auto* r = o->AddComponent<Recorder>();
    // Created and enabled on the spot (the label is set after, so the default shows).
    EXPECT_EQ(Take(), (Journal{"r.create", "r.enable"}));
    r->label = "a";
    // Start waits for the first frame and runs once, ahead of that frame's update; the second step
    // below has no start entry.
    Step();
    EXPECT_EQ(Take(), (Journal{"a.start", "a.update", "a.late"}));
    Step();
    EXPECT_EQ(Take(), (Journal{"a.update", "a.late"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreationUntilActivated) {
    SceneObject* o = SceneObject::Create("A");
    o->SetActive(false);
    // Nothing is created yet, so the label is in place before the first hook runs and the entries
    // read "a", not "r".
    AddRecorder(o, "a");
    Step();
    EXPECT_TRUE(Take().empty());
    o->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"a.create", "a.enable"}));
    o->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"a.disable"}));
}

TEST_F(LifecycleTest, ParentDeactivationDisablesWholeSubtreeOnce) {
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* child = SceneObject::Create("C", parent);
    AddRecorder(child, "c");
    Take();
    child->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"c.disable"}));
    // The child is already off by its own switch, so turning the parent off and on must neither
    // disable it a second time nor enable it.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty()) << "an inactive child stays inactive under a re-activated parent";
    child->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"c.enable"}));
    // Now the parent alone causes the disable: the child's own switch stays on while its state in
    // the tree is off.
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Journal{"c.disable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrUpdated) {
    SceneObject* o = SceneObject::Create("A");
    o->SetActive(false);
    Recorder* r = AddRecorder(o, "a");
    // Switched off before it was ever created. Activating the object then runs the create hook
    // alone; enable and start wait until the component is switched on.
    r->SetEnabled(false);
    o->SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Journal{"a.create"}));
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Journal{"a.enable", "a.start", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredButHandlesDieAtOnce) {
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* child = SceneObject::Create("C", parent);
    Recorder* r = AddRecorder(child, "c");
    Handle<SceneObject> hp(parent), hc(child);
    Handle<Recorder> hr(r);
    // Lets the recorder start and drops those entries, so that only the hooks caused by the
    // destroy remain to be checked.
    Step();
    Take();

    GetWorld().Destroy(parent);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc) << "children die with their parent";
    EXPECT_FALSE(hr) << "components die with their object";
    // WasSet tells a handle whose target died from one that never pointed at anything.
    EXPECT_TRUE(hr.WasSet());
    EXPECT_TRUE(Take().empty()) << "hooks wait for the end of the frame";
    // A lookup by name skips the object at once, although its hooks have not run yet.
    EXPECT_EQ(GetWorld().FindObject("P"), nullptr);

    Step();
    EXPECT_EQ(Take(), (Journal{"c.disable", "c.destroy"})) << "no update once destroyed";
    EXPECT_EQ(GetWorld().ActiveScene().RootCount(), 0u);
}

TEST_F(LifecycleTest, DestroyDuringUpdateSkipsLaterHooksThatFrame) {
    struct Killer : Component {
        SceneObject* victim = nullptr;
        void OnUpdate() override { Destroy(victim); }
    };
    // A is created first, so its update comes before B's. By then B has started, which is why the
    // journal holds b.start but no b.update or b.late; its disable and destroy still run at the
    // end of the same frame.
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    a->AddComponent<Killer>()->victim = b;
    AddRecorder(b, "b");
    Take();
    Step();
    EXPECT_EQ(Take(), (Journal{"b.start", "b.disable", "b.destroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    SceneObject* o = SceneObject::Create("A");
    Recorder* r = AddRecorder(o, "a");
    Take();
    GetWorld().Destroy(r);
    // The object stops finding the component right away; the hooks follow at the end of the frame.
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    Step();
    EXPECT_EQ(Take(), (Journal{"a.disable", "a.destroy"}));
    EXPECT_EQ(o->ComponentCount(), 0u);
    EXPECT_TRUE(o->IsAlive());
}

TEST_F(LifecycleTest, DestroyFromAnOnDestroyHookIsHandledInTheSameFrame) {
    struct Chain : Component {
        SceneObject* next = nullptr;
        void OnDestroy() override { Destroy(next); }
    };
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    a->AddComponent<Chain>()->next = b;
    AddRecorder(b, "b");
    Take();
    // Destroyed before the step, A still runs its destroy hook only at the end of the frame. B
    // therefore lives through a full frame first, and is then destroyed in the same pass that
    // destroyed A, not one frame later.
    GetWorld().Destroy(a);
    Step();
    EXPECT_EQ(Take(), (Journal{"b.start", "b.update", "b.late", "b.disable", "b.destroy"}));
    EXPECT_EQ(GetWorld().ActiveScene().RootCount(), 0u);
}

TEST_F(LifecycleTest, CreationHooksSeeTheWholeSubtree) {
    // A parent built with its children (as a template does) finds them all,
    // active, from its creation hook.
    struct Counter : Component {
        // Stays -1 if the hook never runs, which a count of 0 would hide.
        int found = -1;
        void OnCreate() override {
            std::vector<Recorder*> all;
            Owner().GetComponentsInChildren<Recorder>(all);
            found = int(all.size());
        }
    };
    SceneObject* root = SceneObject::Create("Root");
    // Being inactive holds back the creation hook until both children are attached. On an active
    // root it would run inside AddComponent and find none.
    root->SetActive(false);
    auto* counter = root->AddComponent<Counter>();
    AddRecorder(SceneObject::Create("A", root), "a");
    AddRecorder(SceneObject::Create("B", root), "b");
    root->SetActive(true);
    EXPECT_EQ(counter->found, 2);
}

TEST_F(LifecycleTest, SetParentKeepsWorldPlacement) {
    SceneObject* a = SceneObject::Create("A");
    a->GetTransform().SetLocalPosition({10, 0});
    a->GetTransform().SetLocalRotation(90);
    a->GetTransform().SetLocalScale(2);
    SceneObject* b = SceneObject::Create("B");
    b->GetTransform().SetLocalPosition({3, 4});
    // Keeping the world placement means new local values. The offset from A is (-7, 4); turned
    // back by 90 degrees it is (4, 7), and divided by the scale of 2 it is (2, 3.5). The local
    // rotation becomes -90 and the local scale 0.5.
    b->SetParent(a);
    Vec2 p = b->GetTransform().Position();
    EXPECT_NEAR(p.x, 3, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);
    EXPECT_NEAR(b->GetTransform().LossyScale().x, 1, 1e-5);
    EXPECT_NEAR(b->GetTransform().Rotation(), 0, 1e-4);
    EXPECT_EQ(b->Path(), "/A/B");
    // A null parent makes B a root again, at the same place in the world.
    b->SetParent(nullptr);
    EXPECT_EQ(GetWorld().FindObject("B"), b);
    EXPECT_NEAR(b->GetTransform().Position().y, 4, 1e-4);
}

TEST_F(LifecycleTest, SetParentRefusesACycle) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B", a);
    LogCapture log;
    // A would become its own grandparent, and a walk up the parents would never end. The call must
    // leave both links as they were and log one error.
    a->SetParent(b);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(LifecycleTest, TransformMapsPointsBothWays) {
    SceneObject* a = SceneObject::Create("A");
    a->GetTransform().SetLocalPosition({1, 2});
    a->GetTransform().SetLocalRotation(90);
    a->GetTransform().SetLocalScale({2, 3});
    SceneObject* b = SceneObject::Create("B", a);
    b->GetTransform().SetLocalPosition({1, 0});
    Vec2 world = b->GetTransform().Position();
    EXPECT_NEAR(world.x, 1, 1e-5);  // (1,0) scaled by 2 -> (2,0), rotated 90 -> (0,2), moved -> (1,4)
    EXPECT_NEAR(world.y, 4, 1e-5);
    // The same steps backwards: (1,4) less the position is (0,2), turned by -90 it is (2,0), and
    // divided by the scale (2,3) it is (1,0).
    Vec2 back = a->GetTransform().InverseTransformPoint(world);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
}

TEST_F(LifecycleTest, ATransformKnowsWhetherItOrOneAboveItWasWrittenSince) {
    // Root > Parent > Watched > Child, and Sibling under Parent.
    enum Who { kRoot, kParent, kWatched, kChild, kSibling };
    struct Case {
        const char* name;
        Who who;
        std::function<void(Transform&)> write;
        bool changed;
    };
    // Writing counts, not a difference in value: setting the same position again is a change. A
    // write above the watched object reaches it; one below or beside it does not, nor does a read.
    const Case cases[] = {
        {"own local position", kWatched, [](Transform& t) { t.SetLocalPosition({1, 0}); }, true},
        {"own local rotation", kWatched, [](Transform& t) { t.SetLocalRotation(10); }, true},
        {"own scale", kWatched, [](Transform& t) { t.SetLocalScale({1, 2}); }, true},
        {"own even scale", kWatched, [](Transform& t) { t.SetLocalScale(2); }, true},
        {"own world position", kWatched, [](Transform& t) { t.SetPosition({3, 3}); }, true},
        {"own world rotation", kWatched, [](Transform& t) { t.SetRotation(30); }, true},
        {"own translation", kWatched, [](Transform& t) { t.Translate({1, 1}); }, true},
        {"the very same value", kWatched,
         [](Transform& t) { t.SetLocalPosition(t.LocalPosition()); }, true},
        {"parent", kParent, [](Transform& t) { t.SetLocalScale(3); }, true},
        {"root", kRoot, [](Transform& t) { t.SetLocalRotation(5); }, true},
        {"child", kChild, [](Transform& t) { t.SetLocalPosition({4, 0}); }, false},
        {"sibling", kSibling, [](Transform& t) { t.SetPosition({4, 0}); }, false},
        {"reads only", kWatched,
         [](Transform& t) { (void)t.LocalToWorld(), (void)t.Position(), (void)t.Rotation(); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* root = SceneObject::Create("Root");
        SceneObject* parent = SceneObject::Create("Parent", root);
        SceneObject* watched = SceneObject::Create("Watched", parent);
        SceneObject* objects[] = {root, parent, watched, SceneObject::Create("Child", watched),
                                  SceneObject::Create("Sibling", parent)};
        // Taken after the tree is built, so the stamps of creation are not newer than it.
        uint64_t clock = Transform::Clock();
        EXPECT_FALSE(watched->GetTransform().ChangedSince(clock));
        EXPECT_TRUE(watched->GetTransform().ChangedSince(watched->GetTransform().Stamp() - 1))
            << "made counts as written";
        c.write(objects[c.who]->GetTransform());
        EXPECT_EQ(watched->GetTransform().ChangedSince(clock), c.changed);
        // Against a clock read after the write, nothing is newer; a caller that stores the new
        // clock sees each write once.
        EXPECT_FALSE(watched->GetTransform().ChangedSince(Transform::Clock()));
    }
}

TEST_F(LifecycleTest, UpdateOrderFollowsEveryChangeToTheTree) {
    // The world keeps its list of components to update between frames; each
    // change below must show in the very next frame's order.
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    SceneObject* c = SceneObject::Create("C", a);
    Recorder* ra = AddRecorder(a, "a");
    AddRecorder(b, "b");
    AddRecorder(c, "c");
    // Runs one frame and reduces its journal to the labels that updated, in order. Cutting the 7
    // characters of ".update" turns "b.update" into "b".
    auto updates = [&] {
        Step();
        Journal order;
        for (const std::string& e : Take())
            if (e.ends_with(".update")) order.push_back(e.substr(0, e.size() - 7));
        return order;
    };
    // Parents come before their children, and a whole subtree before the next root: C is under A,
    // so it precedes B although it was created later.
    EXPECT_EQ(updates(), (Journal{"a", "c", "b"}));
    struct Change {
        const char* what;
        std::function<void()> apply;
        Journal order;
    };
    // The rows build on each other, so each expected order includes the changes above it and a new
    // row belongs at the end. A component added to an object runs after those already on it, and
    // an object kept across scenes moves, with its children, behind the objects of the scene.
    const Change changes[] = {
        {"sibling order", [&] { b->SetAsFirstSibling(); }, {"b", "a", "c"}},
        {"re-parenting", [&] { c->SetParent(b); }, {"b", "c", "a"}},
        {"deactivation", [&] { c->SetActive(false); }, {"b", "a"}},
        {"disabling", [&] { ra->SetEnabled(false); }, {"b"}},
        {"activation", [&] { c->SetActive(true); }, {"b", "c"}},
        {"enabling", [&] { ra->SetEnabled(true); }, {"b", "c", "a"}},
        {"a component added", [&] { AddRecorder(a, "d"); }, {"b", "c", "a", "d"}},
        {"kept across scenes", [&] { GetWorld().KeepAcrossScenes(b); }, {"a", "d", "b", "c"}},
        {"an object created", [&] { AddRecorder(SceneObject::Create("E", a), "e"); }, {"a", "d", "e", "b", "c"}},
        {"a component destroyed", [&] { GetWorld().Destroy(ra); }, {"d", "e", "b", "c"}},
        {"an object destroyed", [&] { GetWorld().Destroy(c); }, {"d", "e", "b"}},
    };
    for (const Change& change : changes) {
        change.apply();
        EXPECT_EQ(updates(), change.order) << change.what;
    }
}

TEST_F(LifecycleTest, ObjectActivatedDuringUpdateRunsItsLateUpdateThatFrame) {
    struct Waker : Component {
        SceneObject* target = nullptr;
        void OnUpdate() override { target->SetActive(true); }
    };
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    AddRecorder(b, "b");
    // B starts here, so no start entry can appear after it is woken.
    Step();
    b->SetActive(false);
    a->AddComponent<Waker>()->target = b;
    Take();
    Step();  // the waker starts and wakes b, which has started already
    // B woke too late for this frame's updates but still gets its late update.
    EXPECT_EQ(Take(), (Journal{"b.enable", "b.late"}));
}

TEST_F(LifecycleTest, WorldTeardownRunsDestroyHooks) {
    AddRecorder(SceneObject::Create("A"), "a");
    Take();
    // No frame runs here: destroying the world itself has to run the hooks. The journal outlives
    // it and can still be read.
    mWorld.reset();
    EXPECT_EQ(Take(), (Journal{"a.disable", "a.destroy"}));
}

}  // namespace
}  // namespace lg::test
