// Rigid bodies: types switched at run time, transforms that follow bodies and
// bodies that follow transforms, units, forces, freezing, scale and
// re-parenting, and bodies made from templates.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <box2d/box2d.h>

#include "Engine/Core/Resources.h"
#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/PhysicsBody.h"
#include "Engine/PhysicsKit.h"
#include "Engine/Template/Template.h"

namespace lg::test {
namespace {

// Drives rigid bodies through the engine's components, steps the Box2D world and checks that
// transforms, bodies and queries agree. After a step the transform shows where the body went; a
// transform written by code moves the body instead. Shapes are rebuilt when scale, parent or
// rigidbody change, and queries must see such changes even before the next step. A step lasts 1/60
// of a second, so 60 steps at 1 m/s cover one metre.
class PhysicsBodyTest : public PhysicsTest {};

TEST_F(PhysicsBodyTest, AKinematicStrokeMadeDynamicFallsOntoTheGround) {
    SceneObject* ground = MakeGround(0);
    auto* groundLog = ground->AddComponent<ContactLog>();
    // Drawn point by point, a few per frame, while it hangs in the air.
    SceneObject* line = SceneObject::Create("Line");
    auto* rb = line->AddComponent<Rigidbody2D>();
    rb->SetBodyType(BodyType2D::Kinematic);
    auto* edge = line->AddComponent<EdgeCollider2D>();
    // Starts from no points at all, so the edge has to cope with zero and then one point while it
    // grows.
    edge->SetPoints({});
    edge->SetEdgeRadius(0.05f);
    for (int i = 0; i < 60; ++i) {
        Vec2 p{-3.0f + 0.1f * i, 3.0f};
        auto* c = line->AddComponent<CircleCollider2D>();
        c->SetRadius(0.05f);
        c->SetOffset(p);
        edge->AddPoint(p);
        // A step after every third point means shapes are added to a body that is already being
        // simulated.
        if (i % 3 == 2) Step();
    }
    Step(30);
    EXPECT_FLOAT_EQ(line->GetTransform().Position().y, 0.0f) << "a kinematic line does not fall";
    EXPECT_EQ(groundLog->enter, 0);

    // Switched with all 60 circles and the edge in place; the body must wake and fall as one
    // piece.
    rb->SetBodyType(BodyType2D::Dynamic);
    Step(150);
    EXPECT_EQ(groundLog->enter, 1) << "one body pair, however many circles touch";
    // It rests on the ground: points at y=3 moved down by about 3 - radius.
    EXPECT_NEAR(line->GetTransform().Position().y, -2.95f, 0.05f);
    EXPECT_NEAR(rb->Velocity().y, 0.0f, 0.05f);
    RaycastHit2D hit;
    // The ray comes from above with both line and ground in its path, so the nearest hit tells
    // which one is on top.
    ASSERT_TRUE(
        Physics2D::Raycast({0, 1}, {0, -1}, 2, LayerMask::All(), QueryTriggers::Include, &hit));
    EXPECT_EQ(&hit.collider->Owner(), line) << "the line lies on top of the ground";
}

TEST_F(PhysicsBodyTest, TheTransformFollowsTheBodyAndCodeMovesTeleportIt) {
    SceneObject* ball = MakeBall({0, 10});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    Step(30);
    float y = ball->GetTransform().Position().y;
    EXPECT_LT(y, 10.0f);
    EXPECT_FLOAT_EQ(rb->Position().y, y);
    Vec2 velocity = rb->Velocity();

    // Written between frames, so the next step has to take these values over instead of
    // overwriting them with the body's old place.
    ball->GetTransform().SetPosition({5, 20});
    ball->GetTransform().SetRotation(45);
    Step();
    // Teleported before the step, then one step of flight; speed kept.
    EXPECT_NEAR(rb->Position().x, 5.0f, 1e-4f);
    // Gravity changes the speed first, and the new speed then moves the body: 9.81/60 is the speed
    // gained in the step, and the last division by 60 turns speed into distance.
    EXPECT_NEAR(rb->Position().y, 20.0f + (velocity.y - 9.81f / 60) / 60, 1e-3f);
    EXPECT_NEAR(rb->Rotation(), 45.0f, 1e-3f);
    EXPECT_LT(rb->Velocity().y, velocity.y);

    // Teleport updates body and transform at once, with no step between.
    rb->Teleport({-3, 4}, 0);
    EXPECT_EQ(ball->GetTransform().Position(), Vec2(-3, 4));
    EXPECT_EQ(rb->Position(), Vec2(-3, 4));

    // A collider without a rigidbody follows its object too.
    SceneObject* post = SceneObject::Create("Post");
    post->AddComponent<BoxCollider2D>();
    Step();
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    post->GetTransform().SetPosition({30, 0});
    // No step ran since the move, so the query itself must bring the static shape up to date.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({30, 0}), post->GetComponent<BoxCollider2D>());
}

TEST_F(PhysicsBodyTest, ChildBodiesAndParentsAreWrittenInOrder) {
    SceneObject* parent = MakeBall({0, 5});
    SceneObject* child = MakeBall({3, 5});
    // Both have bodies of their own. If the parent's motion also carried the child, the child
    // would end near x = 4 instead of 3. Its local position therefore has to be worked out against
    // the parent's new place.
    child->SetParent(parent);
    Physics().SetGravity({0, 0});
    parent->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    child->GetComponent<Rigidbody2D>()->SetVelocity({0, 1});
    Step(60);
    EXPECT_NEAR(parent->GetTransform().Position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(child->GetTransform().Position().x, 3.0f, 1e-3f)
        << "the child's own body rules its place";
    EXPECT_NEAR(child->GetTransform().Position().y, 6.0f, 1e-3f);
}

TEST_F(PhysicsBodyTest, AnglesAreDegreesAndForcesLastOneStep) {
    Physics().SetGravity({0, 0});
    SceneObject* ball = MakeBall({0, 0});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    // Damping would slow the spin; without it 90 degrees a second for 60 steps is a quarter turn.
    rb->SetAngularDamping(0);
    rb->SetMass(2.0f);
    EXPECT_FLOAT_EQ(rb->Mass(), 2.0f);
    rb->SetAngularVelocity(90);
    Step(60);
    EXPECT_NEAR(ball->GetTransform().Rotation(), 90.0f, 0.01f);
    EXPECT_NEAR(rb->AngularVelocity(), 90.0f, 1e-3f);

    rb->AddForce({120, 0});  // 120 N on 2 kg for 1/60 s: 1 m/s
    Step(10);
    // Ten steps later the speed is still 1 m/s. A force that stayed on would have given 10.
    EXPECT_NEAR(rb->Velocity().x, 1.0f, 1e-4f);
    // An impulse acts at once, without a step: -2 on 2 kg takes away 1 m/s.
    rb->AddImpulse({-2, 0});
    EXPECT_NEAR(rb->Velocity().x, 0.0f, 1e-4f);

    // An impulse right after a body is made sees its colliders' mass.
    SceneObject* fresh = MakeBall({5, 0}, 0.5f);
    auto* freshRb = fresh->GetComponent<Rigidbody2D>();
    freshRb->AddImpulse({kPi * 0.25f, 0});  // density 1: mass pi / 4
    EXPECT_NEAR(freshRb->Velocity().x, 1.0f, 1e-4f);

    // Density changes the mass only while no mass is set.
    rb->SetMass(0);
    ball->GetComponent<CircleCollider2D>()->SetDensity(4);
    Step();
    EXPECT_NEAR(rb->Mass(), 4 * kPi * 0.25f, 1e-4f);
}

// Box2D keeps the sums of the pushes for its next step to itself; the engine
// keeps the same sums beside them, for copies of the world.
TEST_F(PhysicsBodyTest, PushesForTheNextStepAreKeptUntilItUsesThem) {
    struct Case {
        const char* name;
        BodyType2D type;
        std::function<void(Rigidbody2D&)> push;
        Vec2 force;
        float torque;
    };
    const std::vector<Case> cases = {
        {"force", BodyType2D::Dynamic, [](Rigidbody2D& rb) { rb.AddForce({3, -1}); }, {3, -1}, 0},
        // 2 N up, 0.5 m right of the centre: 1 N m about it.
        {"force at a point", BodyType2D::Dynamic,
         [](Rigidbody2D& rb) { rb.AddForceAtPosition({0, 2}, rb.Position() + Vec2{0.5f, 0}); },
         {0, 2}, 1},
        {"torque", BodyType2D::Dynamic, [](Rigidbody2D& rb) { rb.AddTorque(4); }, {}, 4},
        {"pushes add up", BodyType2D::Dynamic,
         [](Rigidbody2D& rb) { rb.AddForce({1, 0}), rb.AddForce({2, 1}), rb.AddTorque(-1); },
         {3, 1}, -1},
        {"a kinematic body takes none", BodyType2D::Kinematic,
         [](Rigidbody2D& rb) { rb.AddForce({5, 0}), rb.AddTorque(2); }, {}, 0},
        {"a new body type drops them", BodyType2D::Dynamic,
         [](Rigidbody2D& rb) { rb.AddForce({5, 0}), rb.SetBodyType(BodyType2D::Kinematic); },
         {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* ball = MakeBall({0, 10}, 0.5f, c.type);
        auto* rb = ball->GetComponent<Rigidbody2D>();
        // One step first, so that the body exists and is listed in the Box2D world.
        Step();
        const PhysicsBody* pb = nullptr;
        // The sums sit on the engine's record of the body, not on the Rigidbody2D, so the record
        // is found by walking the Box2D bodies.
        for (const b2Body* b = Physics().Box2DWorld().GetBodyList(); b; b = b->GetNext())
            if (const PhysicsBody* p = PhysicsWorld::BodyOf(*b); p && p->rigidbody == rb) pb = p;
        ASSERT_NE(pb, nullptr);
        c.push(*rb);
        EXPECT_NEAR(pb->pushedForce.x, c.force.x, 1e-5f);
        EXPECT_NEAR(pb->pushedForce.y, c.force.y, 1e-5f);
        EXPECT_NEAR(pb->pushedTorque, c.torque, 1e-5f);
        // The step uses the pushes up, and both sums must then be exactly zero, not merely small.
        Step();
        EXPECT_EQ(pb->pushedForce, Vec2{});
        EXPECT_EQ(pb->pushedTorque, 0.0f);
        Destroy(ball);
        // Destroying is deferred to the end of a frame; this step removes the ball before the next
        // case puts one in the same place.
        Step();
    }
}

TEST_F(PhysicsBodyTest, FrozenAxesStayPut) {
    MakeGround(0);
    SceneObject* ball = MakeBall({0, 3});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    // The arguments are x, y and rotation: only x stays free. At 2 m/s for half a second the ball
    // moves 1 m sideways, while the upward speed and the spin have no effect.
    rb->SetFreeze(false, true, true);
    rb->SetVelocity({2, 5});
    rb->SetAngularVelocity(200);
    Step(30);
    EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, 3.0f);
    EXPECT_NEAR(ball->GetTransform().Position().x, 1.0f, 0.01f);
    EXPECT_FLOAT_EQ(ball->GetTransform().Rotation(), 0.0f);
    rb->SetFreeze(false, false, false);
    Step(60);
    EXPECT_LT(ball->GetTransform().Position().y, 1.0f);
}

TEST_F(PhysicsBodyTest, ScaleAndReparentingRebuildTheShapes) {
    Physics().SetGravity({0, 0});
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* disc = SceneObject::Create("Disc", holder);
    disc->AddComponent<CircleCollider2D>()->SetRadius(1);
    Step();
    EXPECT_NE(Physics2D::OverlapPoint({0.9f, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), nullptr);
    // No step follows: the query has to see the doubled radius, 2 instead of 1, by itself.
    holder->GetTransform().SetLocalScale(2);
    EXPECT_NE(Physics2D::OverlapPoint({1.5f, 0}), nullptr)
        << "the parent's scale reaches the shape";

    // Moved under a body, the collider becomes part of it and moves with it.
    SceneObject* cart = MakeBall({10, 0}, 0.25f);
    cart->GetComponent<Rigidbody2D>()->SetVelocity({0, 1});
    // With false the local values are kept instead of the world placement, so the disc lands on
    // the cart's centre with its own scale of 1.
    disc->SetParent(cart, false);
    Step(60);
    Collider2D* found = Physics2D::OverlapPoint({10, 1});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->AttachedRigidbody(), cart->GetComponent<Rigidbody2D>());
    // 0.9 from the centre is outside the cart's own radius of 0.25, so only the disc can be hit.
    // At 1.5 it would be hit only if the radius were still 2.
    EXPECT_NE(Physics2D::OverlapPoint({10.9f, 1}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({11.5f, 1}), nullptr)
        << "the old parent's scale no longer applies";
}

TEST_F(PhysicsBodyTest, AFreshColliderNamesTheBodyItWillJoinBeforeTheStep) {
    // A level just placed: props look up the bodies of its colliders at once.
    SceneObject* cart = SceneObject::Create("Cart");
    auto* rb = cart->AddComponent<Rigidbody2D>();
    SceneObject* wheel = SceneObject::Create("Wheel", cart);
    auto* circle = wheel->AddComponent<CircleCollider2D>();
    auto* ground = SceneObject::Create("Ground")->AddComponent<BoxCollider2D>();
    // No step has run, so the answer has to come from the object tree: the circle finds the
    // rigidbody on its parent.
    EXPECT_EQ(circle->AttachedRigidbody(), rb);
    EXPECT_EQ(ground->AttachedRigidbody(), nullptr);
    rb->SetEnabled(false);
    EXPECT_EQ(circle->AttachedRigidbody(), nullptr) << "a disabled body carries nothing";
    rb->SetEnabled(true);
    Step();
    EXPECT_EQ(circle->AttachedRigidbody(), rb);
}

TEST_F(PhysicsBodyTest, ColliderMayComeBeforeTheBodyAndOutliveIt) {
    // Like a line template: the collider first, the rigidbody after it.
    SceneObject* line = SceneObject::Create("Line");
    auto* edge = line->AddComponent<EdgeCollider2D>();
    edge->SetPoints({{0, 5}, {2, 5}});
    Step();
    EXPECT_EQ(edge->AttachedRigidbody(), nullptr);
    auto* rb = line->AddComponent<Rigidbody2D>();
    Step(30);
    EXPECT_EQ(edge->AttachedRigidbody(), rb);
    // Half a second of free fall is about 1.2 m.
    EXPECT_LT(line->GetTransform().Position().y, -0.5f) << "it falls as one body";

    // Without its rigidbody the line is a static shape that follows its
    // object, here shrunk onto a pad.
    Destroy(rb);
    // Made a trigger so that the two rays at the end can tell whether queries respect the flag.
    edge->SetTrigger(true);
    SceneObject* pad = SceneObject::Create("Pad");
    pad->GetTransform().SetLocalPosition({10, 0});
    pad->GetTransform().SetLocalScale(0.5f);
    // Local values are kept, so the pad's scale of 0.5 applies to the line. The line has fallen by
    // now, which is why its local position is reset next.
    line->SetParent(pad, false);
    line->GetTransform().SetLocalPosition({});
    Step(30);
    EXPECT_EQ(edge->AttachedRigidbody(), nullptr);
    EXPECT_EQ(line->GetTransform().Position(), Vec2(10, 0)) << "nothing moves it now";
    RaycastHit2D hit;
    // The points (0,5) and (2,5) become (10,2.5) and (11,2.5), so a ray down at x = 10.5 meets the
    // middle of the edge.
    ASSERT_TRUE(Physics2D::Raycast({10.5f, 4}, {0, -1}, 10, LayerMask::All(),
                                   QueryTriggers::Include, &hit));
    EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f) << "the points at y 5, scaled by 0.5";
    EXPECT_FALSE(
        Physics2D::Raycast({10.5f, 4}, {0, -1}, 10, LayerMask::All(), QueryTriggers::Ignore));
}

TEST_F(PhysicsBodyTest, ATemplateBuildsBodiesCollidersAndJoints) {
    auto tpl = Resources::Load<Template>("Templates/Physics/Swing");
    ASSERT_TRUE(tpl);
    SceneObject* swing = tpl->Instantiate();
    ASSERT_NE(swing, nullptr);
    SceneObject* seat = swing->FindChild("Seat");
    ASSERT_NE(seat, nullptr);
    auto* rb = seat->GetComponent<Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    EXPECT_FLOAT_EQ(rb->GravityScale(), 2.0f);
    Step(120);
    Vec2 pivot = swing->GetTransform().Position();
    float reach = Vec2::Distance(seat->GetTransform().Position(), pivot);
    // Wherever the seat is in its swing after two seconds, its distance from the pivot stays the
    // same, so the check does not depend on the angle.
    EXPECT_NEAR(reach, 3.0f, 0.02f) << "the hinge holds the seat on its arm";
    EXPECT_LT(seat->GetTransform().Position().y, pivot.y);
}

}  // namespace
}  // namespace lg::test
