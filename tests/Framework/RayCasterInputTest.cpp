// Enter, stay and exit of the collider under a screen point.

#include <gtest/gtest.h>

#include <thread>

#include "Engine/Physics3D/ColliderRayCaster3D.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Viewport.h"
#include "Framework/Input/RayCasterInput.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Casts rays at two sphere colliders and compares the events that come out with short text
// entries. SetUp hangs a note-taking handler on each of the three events; Cast empties the
// journal, sends one ray and returns what the handlers wrote, so an expected list covers that one
// cast. What a cast reports depends on the cast before it, so the order of casts inside a test
// matters. The caster's mapping function returns the screen point as it is, which lets tests aim
// with the balls' own coordinates; the last test builds its own caster and goes through a camera.
class RayCasterInputTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        a = Ball("A", {0, 0});
        b = Ball("B", {5, 0});
        input.OnRayEnter.Add(Note("enter"));
        input.OnRayStay.Add(Note("stay"));
        input.OnRayExit.Add(Note("exit"));
    }
    SphereCollider3D* Ball(const char* name, Vec2 at) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        return o->AddComponent<SphereCollider3D>();
    }
    // The label is captured by value because the handler outlives this call. The collider is
    // checked before use, since an exit can arrive for one that was destroyed after the last cast.
    RayCasterInput::Handler Note(std::string what) {
        return RayCasterInput::Handler::Function(this, [this, what](const RaycastHit3D& hit) {
            Collider3D* c = hit.collider.Get();
            journal.push_back(what + ":" + (c ? c->Owner().Name() : std::string("gone")));
        });
    }
    std::vector<std::string> Cast(Vec2 at) {
        journal.clear();
        input.CastMouseRay(at, 1000, LayerMask::All());
        return journal;
    }
    using Journal = std::vector<std::string>;

    ColliderRayCaster3D caster{[](Vec2 p) { return p; }};
    // Built from caster, so it must stay declared after it: members are initialised in declaration
    // order.
    RayCasterInput input{caster};
    SphereCollider3D* a = nullptr;
    SphereCollider3D* b = nullptr;
    Journal journal;
};

TEST_F(RayCasterInputTest, MovingFromOneColliderToAnotherExitsThenEnters) {
    EXPECT_EQ(Cast({0, 0}), (Journal{"enter:A"}));
    EXPECT_EQ(Cast({5, 0}), (Journal{"exit:A", "enter:B"}));
}

TEST_F(RayCasterInputTest, StayingOnAColliderGivesStay) {
    EXPECT_EQ(Cast({0, 0}), (Journal{"enter:A"}));
    // Both points are off A's centre but still on its sphere, so the collider under the ray is
    // unchanged and no exit or enter comes.
    EXPECT_EQ(Cast({0.2f, 0}), (Journal{"stay:A"}));
    EXPECT_EQ(Cast({0, 0.1f}), (Journal{"stay:A"}));
}

TEST_F(RayCasterInputTest, AMissAfterAHitExitsOnce) {
    Cast({0, 0});
    EXPECT_EQ(Cast({20, 20}), (Journal{"exit:A"}));
    // The first miss already reported the exit, so the second has nothing to leave and stays
    // silent.
    EXPECT_EQ(Cast({20, 20}), Journal{});
    EXPECT_EQ(Cast({5, 0}), (Journal{"enter:B"}));
}

TEST_F(RayCasterInputTest, MaskAndReachDecideWhatIsHit) {
    b->Owner().SetLayer(3);
    // Cast always passes a reach of 1000 and every layer, so these rays are sent directly and the
    // journal is cleared by hand.
    journal.clear();
    input.CastMouseRay({5, 0}, 1000, LayerMask{1u << 0});
    EXPECT_EQ(journal, Journal{}) << "B's layer is masked out";
    input.CastMouseRay({5, 0}, 1000, LayerMask{1u << 3});
    EXPECT_EQ(journal, (Journal{"enter:B"}));
    journal.clear();
    // Same point and mask as the hit before, with the reach cut from 1000 to 10. The ray no longer
    // gets to B, and as B was the last hit, the miss shows up as its exit.
    input.CastMouseRay({5, 0}, 10, LayerMask{1u << 3});
    EXPECT_EQ(journal, (Journal{"exit:B"})) << "out of reach";
}

TEST_F(RayCasterInputTest, ResetForgetsThePreviousHit) {
    Cast({0, 0});
    input.ResetRayInfo();
    // Without the reset this second cast at the same point would give stay.
    EXPECT_EQ(Cast({0, 0}), (Journal{"enter:A"}));
    input.ResetRayInfo();
    EXPECT_EQ(Cast({20, 20}), Journal{}) << "nothing to exit";
}

TEST_F(RayCasterInputTest, AColliderDestroyedSinceTheLastCastStillGetsItsExit) {
    Cast({0, 0});
    Destroy(&a->Owner());
    // The step lets the destroy take effect before the next cast. The exit is still raised, but
    // its collider reads as null, which Note writes as "gone".
    Step();
    EXPECT_EQ(Cast({5, 0}), (Journal{"exit:gone", "enter:B"}));
}

TEST_F(RayCasterInputTest, SubscribersComeAndGo) {
    RayCasterInput::Handler extra = RayCasterInput::Handler::Function(&journal, [this](const RaycastHit3D&) {
        journal.push_back("extra");
    });
    input.OnRayEnter.Add(extra);
    EXPECT_EQ(Cast({0, 0}), (Journal{"enter:A", "extra"}));
    EXPECT_TRUE(input.OnRayEnter.Remove(extra));
    // The first call took the handler off, so the second finds none and returns false.
    EXPECT_FALSE(input.OnRayEnter.Remove(extra));
    Cast({20, 20});
    EXPECT_EQ(Cast({0, 0}), (Journal{"enter:A"}));

    // Adds and removes from several threads at once all land.
    constexpr int kThreads = 4, kEach = 250;
    std::vector<std::thread> threads;
    int identities[kThreads];
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            auto h = RayCasterInput::Handler::Function(&identities[t], [](const RaycastHit3D&) {});
            for (int i = 0; i < kEach; ++i) input.OnRayStay.Add(h);
            for (int i = 0; i < kEach / 2; ++i) input.OnRayStay.Remove(h);
        });
    // Joining makes the count final, and keeps identities alive for as long as the threads use its
    // addresses.
    for (auto& th : threads) th.join();
    // Each thread adds 250 and removes 125, which leaves 125. Four threads leave 500, and the stay
    // handler from SetUp makes 501.
    EXPECT_EQ(input.OnRayStay.Count(), size_t(1 + kThreads * (kEach - kEach / 2)));
}

TEST_F(RayCasterInputTest, ByDefaultScreenPointsGoThroughTheMainCamera) {
    GetWorld().System<Screen>().SetWindowSize({720, 1280});
    ColliderRayCaster3D throughCamera;
    RayCasterInput mouse{throughCamera};
    std::vector<std::string> entered;
    mouse.OnRayEnter.Add(RayCasterInput::Handler::Function(&entered, [&](const RaycastHit3D& hit) {
        entered.push_back(hit.collider->Owner().Name());
    }));
    SceneObject* camera = SceneObject::Create("Camera");
    camera->AddComponent<Camera>();
    camera->GetTransform().SetPosition({5, 0});
    mouse.CastMouseRay({360, 640}, 1000, LayerMask::All());  // the window's centre
    // Only the camera moves between the two casts. The screen point is the same, so the change
    // from B to A can come only from mapping it through the camera.
    camera->GetTransform().SetPosition({0, 0});
    mouse.CastMouseRay({360, 640}, 1000, LayerMask::All());
    EXPECT_EQ(entered, (Journal{"B", "A"}));
}

}  // namespace
}  // namespace lg::test
