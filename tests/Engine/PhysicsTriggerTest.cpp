// Trigger and contact callbacks: per body pair, after the step, and for
// kinematic and static bodies that Box2D itself never pairs.

#include <gtest/gtest.h>

#include "Engine/PhysicsKit.h"

namespace lg::test {
namespace {

// Runs small scenes and counts the callbacks that ContactLog components receive. Gravity is off by
// default, so bodies move only by a set velocity or by code, and the tests that need falling turn
// it on again. The scenes cover trigger zones crossed by moving bodies, bodies and colliders that
// change kind while touching, and listeners that come and go between steps. Counts are checked
// after stepping, and some tests also check that no touching pair is left behind.
class PhysicsTriggerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Physics().SetGravity({0, 0});
    }
};

struct Crossing {
    const char* name;
    BodyType2D type;
    bool moveByTransform;  // else by velocity
    // The crossing's start and frame count are worked out from the points above this default of
    // 30.
    int points = 30;
};

class StrokeCrossesZone : public PhysicsTriggerTest,
                          public ::testing::WithParamInterface<Crossing> {};

TEST_P(StrokeCrossesZone, EntersAndLeavesOncePerBody) {
    const Crossing& p = GetParam();
    SceneObject* zone = MakeZone({0, 0}, {2, 2});
    auto* zoneLog = zone->AddComponent<ContactLog>();
    // Circles 0.1 apart: many of them overlap the zone at once.
    const int extra = p.points - 30;
    // Every extra point moves the start 0.1 further left, which makes room for the longer stroke.
    // With 400 points extra is 370 and the start is x = -45 instead of -8.
    SceneObject* stroke = MakeStroke({-8 - extra * 0.1f, 0}, p.points, 0.1f, 0.1f, p.type);
    auto* strokeLog = stroke->AddComponent<ContactLog>();
    auto* rb = stroke->GetComponent<Rigidbody2D>();
    if (!p.moveByTransform) rb->SetVelocity({6, 0});

    // One more frame per extra point makes up for the earlier start. Moved by code, a 30-point
    // stroke travels 240 x 0.1 = 24 units, from x = -8 to 16, well past the 8 checked below.
    for (int frame = 0; frame < 240 + extra; ++frame) {
        if (p.moveByTransform) stroke->GetTransform().Translate({0.1f, 0});
        Step();
    }
    EXPECT_GT(stroke->GetTransform().Position().x, 8.0f) << "the stroke went past the zone";
    EXPECT_EQ(zoneLog->triggerEnter, 1);
    EXPECT_EQ(zoneLog->triggerExit, 1);
    EXPECT_GT(zoneLog->triggerStay, 10);
    EXPECT_EQ(strokeLog->triggerEnter, 1);
    EXPECT_EQ(strokeLog->triggerExit, 1);
    EXPECT_EQ(zoneLog->enter + strokeLog->enter, 0) << "a trigger never makes solid contacts";
    // An assertion that stops the test, because the next line reads element 0.
    ASSERT_EQ(zoneLog->triggerOthers.size(), 1u);
    EXPECT_EQ(&zoneLog->triggerOthers[0]->Owner(), stroke);
    EXPECT_EQ(Physics().TouchingPairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, StrokeCrossesZone,
    ::testing::Values(Crossing{"Dynamic", BodyType2D::Dynamic, false},
                      Crossing{"Kinematic", BodyType2D::Kinematic, false},
                      Crossing{"KinematicMovedByCode", BodyType2D::Kinematic, true},
                      // More pieces than are tried one by one.
                      Crossing{"LongKinematic", BodyType2D::Kinematic, false, 400}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTriggerTest, ZonesSharingABodyCountApartAndACompoundBodyOnce) {
    // A kinematic carrier with two trigger zones on child objects.
    SceneObject* carrier = SceneObject::Create("Carrier");
    carrier->AddComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Kinematic);
    ContactLog* zoneLogs[2];
    // Index 0 is the left zone at x = -3 and index 1 the right one at x = 3. Neither child gets a
    // rigidbody of its own, so both zones belong to the carrier's body.
    for (int i = 0; i < 2; ++i) {
        SceneObject* zone = SceneObject::Create(i ? "Right" : "Left", carrier);
        zone->GetTransform().SetLocalPosition({i ? 3.0f : -3.0f, 0});
        auto* box = zone->AddComponent<BoxCollider2D>();
        box->SetSize({2, 2});
        box->SetTrigger(true);
        zoneLogs[i] = zone->AddComponent<ContactLog>();
    }
    // A rock of three solid pieces on children, flying through both zones.
    SceneObject* rock = MakeBall({-8, 0}, 0.3f);
    for (int i = 0; i < 2; ++i) {
        SceneObject* piece = SceneObject::Create("Piece", rock);
        // Pieces of radius 0.3 at x = -0.4 and 0.4 make the rock reach from -0.7 to 0.7, so
        // several of its colliders can be in one zone together.
        piece->GetTransform().SetLocalPosition({i ? 0.4f : -0.4f, 0});
        piece->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    }
    auto* rockLog = rock->AddComponent<ContactLog>();
    rock->GetComponent<Rigidbody2D>()->SetVelocity({8, 0});
    Step(150);
    for (ContactLog* log : zoneLogs) {
        EXPECT_EQ(log->triggerEnter, 1);
        EXPECT_EQ(log->triggerExit, 1);
    }
    // Counting by body pair alone would give 1, since the zones share a carrier. Counting each
    // piece in each zone would give 3 x 2 = 6.
    EXPECT_EQ(rockLog->triggerEnter, 2) << "one per zone";
    EXPECT_EQ(rockLog->triggerExit, 2);
}

TEST_F(PhysicsTriggerTest, StaticObjectsDoNotSetOffStaticZones) {
    SceneObject* zone = MakeZone({0, 0}, {4, 4});
    auto* log = zone->AddComponent<ContactLog>();
    SceneObject* wall = SceneObject::Create("Wall");
    // No rigidbody is added, which leaves the wall static like the zone.
    wall->AddComponent<BoxCollider2D>();
    Step(5);
    EXPECT_EQ(log->triggerEnter, 0);
}

TEST_F(PhysicsTriggerTest, KinematicBodyMadeDynamicInsideAZoneDoesNotEnterTwice) {
    SceneObject* zone = MakeZone({0, 0}, {4, 4});
    auto* log = zone->AddComponent<ContactLog>();
    SceneObject* stroke = MakeStroke({-0.5f, 0}, 10, 0.1f, 0.1f, BodyType2D::Kinematic);
    Step(3);
    // The rest of the test means something only if the kinematic stroke has already entered once.
    ASSERT_EQ(log->triggerEnter, 1);
    // Box2D does not pair the kinematic stroke with the static zone, but it does pair a dynamic
    // one. The touch must carry over from one way of finding it to the other without a second
    // enter or a false exit.
    stroke->GetComponent<Rigidbody2D>()->SetBodyType(BodyType2D::Dynamic);
    Step(3);
    EXPECT_EQ(log->triggerEnter, 1);
    EXPECT_EQ(log->triggerExit, 0);
    Destroy(stroke);
    Step();
    EXPECT_EQ(log->triggerExit, 0) << "a destroyed collider sends no exit";
    // Although no exit was sent, the pair itself must be forgotten along with the collider.
    EXPECT_EQ(Physics().TouchingPairCount(), 0u);
}

TEST_F(PhysicsTriggerTest, CallbacksComeAfterTheStepAndReachTheBodyObject) {
    Physics().SetGravity({0, -9.81f});
    MakeGround(0);
    // The collider sits on a child; the rigidbody object hears it too.
    SceneObject* crate = SceneObject::Create("Crate");
    crate->GetTransform().SetLocalPosition({0, 2});
    crate->AddComponent<Rigidbody2D>();
    auto* bodyLog = crate->AddComponent<ContactLog>();
    SceneObject* shell = SceneObject::Create("Shell", crate);
    shell->AddComponent<BoxCollider2D>();
    auto* shellLog = shell->AddComponent<ContactLog>();
    uint64_t stepsAtEnter = 0;
    // The lambda refers to a local of this test, so stepping has to happen while that local is
    // alive. The crate starts at y = 2, and a lower height here shows that the step's motion was
    // already written to the transform.
    bodyLog->onEnter = [&](const Contact2D& c) {
        stepsAtEnter = Physics().StepCount();
        // Inside a callback the body has already moved for this step.
        EXPECT_LT(c.ownCollider->GetTransform().Position().y, 2.0f);
    };
    Step(120);
    // One landing is heard once by each object: by the shell that owns the collider and by the
    // crate that owns the body.
    EXPECT_EQ(bodyLog->enter, 1);
    EXPECT_EQ(shellLog->enter, 1);
    EXPECT_GT(stepsAtEnter, 0u);
    ASSERT_EQ(shellLog->enters.size(), 1u);
    const Contact2D& c = shellLog->enters[0];
    EXPECT_EQ(c.collider->Owner().Name(), "Ground");
    // The ground has no rigidbody, so a listener must expect null here and use the collider to
    // find the other object.
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_NEAR(c.normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(c.normal.y, 1.0f, 1e-4f) << "the ground's normal points at the crate";
    EXPECT_GE(c.pointCount, 1);
    // The ground stops the crate, so a speed taken after the contact was solved would be near
    // zero. The value has to be the one from before the impact.
    EXPECT_LT(c.relativeVelocity.y, -1.0f) << "it was falling onto the ground";
    EXPECT_GT(bodyLog->stay, 10);
}

TEST_F(PhysicsTriggerTest, ListenersFollowEveryChangeBetweenSteps) {
    // The listeners of an object are kept from step to step; each change
    // must show from the step after it.
    struct Enabler : Component {
        // Must be set before the next step, because the callback uses it unchecked.
        Component* target = nullptr;
        void OnTriggerStay(Collider2D&) override { target->SetEnabled(true); }
    };
    MakeZone({0, 0}, {4, 4});
    SceneObject* stroke = MakeStroke({-0.5f, 0}, 10, 0.1f, 0.1f, BodyType2D::Kinematic);
    auto* a = stroke->AddComponent<ContactLog>();
    Step(2);
    ASSERT_EQ(a->triggerEnter, 1);
    // Takes exactly one step and returns how many stay calls the log gained in it. Every call
    // moves the world on, so the order of the checks below matters.
    auto staysIn = [&](ContactLog* log) {
        const int before = log->triggerStay;
        Step();
        return log->triggerStay - before;
    };
    EXPECT_EQ(staysIn(a), 1);
    a->SetEnabled(false);
    EXPECT_EQ(staysIn(a), 0) << "disabled";
    a->SetEnabled(true);
    EXPECT_EQ(staysIn(a), 1) << "enabled again";
    auto* b = stroke->AddComponent<ContactLog>();
    EXPECT_EQ(staysIn(b), 1) << "added";
    stroke->SetActive(false);
    EXPECT_EQ(staysIn(b), 0) << "its object deactivated";
    stroke->SetActive(true);
    // The stroke's return counts as a new enter, so this step is spent on it and the next ones
    // bring stays again.
    Step();  // enters anew
    auto* late = stroke->AddComponent<ContactLog>();
    late->SetEnabled(false);
    // Added after the log it enables. In the first step below its callback enables the log, which
    // still gets nothing, and the second step delivers one stay.
    stroke->AddComponent<Enabler>()->target = late;
    EXPECT_EQ(staysIn(late), 0) << "enabled by a callback: not within that delivery";
    EXPECT_EQ(staysIn(late), 1) << "but from the next step";
    // From here on a must not be used. The check on b shows that the kept listeners are still
    // right after one of them is gone.
    Destroy(a);
    EXPECT_EQ(staysIn(b), 1) << "a listener destroyed beside it";
}

TEST_F(PhysicsTriggerTest, ASolidColliderMadeATriggerLetsTheBodyFallThrough) {
    Physics().SetGravity({0, -9.81f});
    SceneObject* floor = MakeGround(0);
    auto* floorLog = floor->AddComponent<ContactLog>();
    SceneObject* ball = MakeBall({0, 0.6f});
    Step(60);
    ASSERT_EQ(floorLog->enter, 1);
    // The ball drops the short way from 0.6 and rests at about 0.5, so it is in solid contact when
    // the collider changes.
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.05f);
    // One change has to end the solid contact and begin a trigger overlap, which gives an exit and
    // a trigger enter for the same pair.
    floor->GetComponent<BoxCollider2D>()->SetTrigger(true);
    Step(30);
    EXPECT_EQ(floorLog->exit, 1);
    EXPECT_EQ(floorLog->triggerEnter, 1);
    EXPECT_LT(ball->GetTransform().Position().y, 0.0f);
}

}  // namespace
}  // namespace lg::test
