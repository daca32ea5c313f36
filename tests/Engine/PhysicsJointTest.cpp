// Joints hold their bodies, can be re-targeted at run time, and go inert
// rather than crash when their connected body disappears.

#include <gtest/gtest.h>

#include "Engine/Physics/FixedJoint2D.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/SpringJoint2D.h"
#include "Engine/PhysicsKit.h"

namespace lg::test {
namespace {

// Every test here builds its bodies, attaches a joint to one of them and then steps the world.
// Joints are made and re-made inside a step, so IsConnected is read only after stepping, except
// where the wait itself is under test.
class PhysicsJointTest : public PhysicsTest {
protected:
    // Measures between the objects' world positions, so between ball centres and not between
    // outlines.
    static float Gap(SceneObject* a, SceneObject* b) {
        return Vec2::Distance(a->GetTransform().Position(), b->GetTransform().Position());
    }
};

TEST_F(PhysicsJointTest, AFixedJointCarriesItsPartner) {
    MakeGround(0);
    SceneObject* a = MakeBall({0, 3});
    SceneObject* b = MakeBall({1.5f, 3.5f});
    // No anchor or offset is given: the joint has to keep whatever placement the two bodies have
    // when it is made.
    auto* joint = a->AddComponent<FixedJoint2D>();
    joint->SetConnectedBody(b->GetComponent<Rigidbody2D>());
    Step(180);
    EXPECT_TRUE(joint->IsConnected());
    // The partner starts 1.5 across and 0.5 up, so the length to keep is sqrt(2.25 + 0.25), about
    // 1.58.
    EXPECT_NEAR(Gap(a, b), std::sqrt(1.5f * 1.5f + 0.25f), 0.02f);
    float turnA = a->GetTransform().Rotation(), turnB = b->GetTransform().Rotation();
    EXPECT_NEAR(turnA, turnB, 0.5f) << "they turn as one";
    EXPECT_LT(a->GetTransform().Position().y, 1.5f) << "the pair fell together";
}

TEST_F(PhysicsJointTest, AHingeKeepsItsPivotAndTheBodySwings) {
    SceneObject* bob = MakeBall({2, 5}, 0.2f);
    // No connected body is set, so the hinge holds the ball to a fixed point of the world.
    auto* hinge = bob->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-2, 0});  // the world point (0, 5)
    float lowest = 5;
    for (int i = 0; i < 120; ++i) {
        Step();
        float reach = Vec2::Distance(bob->GetTransform().Position(), {0, 5});
        // Checked on each frame, because a pivot that drifts and comes back would pass a check at
        // the end. ASSERT stops at the first bad frame.
        ASSERT_NEAR(reach, 2.0f, 0.02f) << "frame " << i;
        lowest = std::min(lowest, bob->GetTransform().Position().y);
    }
    // The pivot is at height 5 and the arm is 2 long, so the bottom of the swing is at 3; the rest
    // is margin for frames that step past the lowest point.
    EXPECT_LT(lowest, 3.1f) << "it swung down through the bottom";
    EXPECT_NE(hinge->JointAngle(), 0.0f);
}

TEST_F(PhysicsJointTest, ASpringSettlesNearItsRestLength) {
    SceneObject* anchor = MakeBall({0, 10}, 0.2f, BodyType2D::Static);
    SceneObject* weight = MakeBall({0, 8}, 0.2f);
    auto* spring = weight->AddComponent<SpringJoint2D>();
    spring->SetSpring(3.0f, 0.7f);
    // Joined while the balls are 10 - 8 = 2 apart, which becomes the rest length.
    spring->SetConnectedBody(anchor->GetComponent<Rigidbody2D>());
    Step(240);
    EXPECT_FLOAT_EQ(spring->Distance(), 2.0f) << "the rest length is the distance when joined";
    float gap = Gap(anchor, weight);
    EXPECT_GT(gap, 2.0f) << "gravity stretches it";
    // At a gravity of 9.81 a spring of frequency f sags by g / (2πf)², which for 3 Hz is about
    // 0.03, well inside the limit.
    EXPECT_LT(gap, 2.2f) << "a 3 Hz spring stretches only a little";
    EXPECT_NEAR(weight->GetTransform().Position().x, 0.0f, 1e-3f);
}

TEST_F(PhysicsJointTest, RetargetingMovesTheHoldAndALostPartnerLeavesItInert) {
    // Without gravity only the joint can move the balls, so their positions follow from the spin
    // alone.
    Physics().SetGravity({0, 0});
    SceneObject* spinner = MakeBall({0, 0}, 0.5f, BodyType2D::Kinematic);
    auto* rb = spinner->GetComponent<Rigidbody2D>();
    rb->SetAngularVelocity(90);
    SceneObject* first = MakeBall({2, 0}, 0.2f);
    SceneObject* second = MakeBall({0, 3}, 0.2f);
    auto* joint = spinner->AddComponent<FixedJoint2D>();
    joint->SetConnectedBody(first->GetComponent<Rigidbody2D>());
    Step(60);  // a quarter turn
    EXPECT_NEAR(first->GetTransform().Position().x, 0.0f, 0.05f);
    EXPECT_NEAR(first->GetTransform().Position().y, 2.0f, 0.05f);

    // The spinner has turned 90 degrees by now, but the second ball is still at (0, 3). It is
    // taken on where it is, and the next quarter turn brings it to (-3, 0).
    joint->SetConnectedBody(second->GetComponent<Rigidbody2D>());
    EXPECT_FALSE(joint->IsConnected()) << "made again before the next step";
    Step(60);
    EXPECT_TRUE(joint->IsConnected());
    EXPECT_NEAR(second->GetTransform().Position().x, -3.0f, 0.05f) << "the new partner is carried";
    EXPECT_NEAR(second->GetTransform().Position().y, 0.0f, 0.05f);
    // Let go at radius 2 while turning a quarter turn a second, the ball leaves along the tangent
    // at about 3.1 units a second. One second later it is about 3.7 from the centre, where a held
    // ball would still be at 2.
    EXPECT_GT(first->GetTransform().Position().Length(), 2.5f)
        << "the old partner flew off on its own";

    // Capturing starts before the partner is destroyed, so the error is caught whichever step
    // reports it.
    LogCapture log;
    Destroy(second);
    Step(5);
    EXPECT_FALSE(joint->IsConnected());
    EXPECT_TRUE(log.Contains("connected body is gone", LogLevel::Error));
    // Losing a partner is not final: a new target brings the same joint back on the next step.
    joint->SetConnectedBody(first->GetComponent<Rigidbody2D>());
    Step();
    EXPECT_TRUE(joint->IsConnected());
}

TEST_F(PhysicsJointTest, AJointWithoutItsOwnBodyWaitsForOne) {
    SceneObject* post = SceneObject::Create("Post");
    LogCapture log;
    auto* hinge = post->AddComponent<HingeJoint2D>();
    Step(3);
    EXPECT_FALSE(hinge->IsConnected());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "said once, not every step";
    // The hinge is not touched again: it has to find the body by itself in the next step.
    post->AddComponent<Rigidbody2D>();
    post->AddComponent<CircleCollider2D>();
    Step();
    EXPECT_TRUE(hinge->IsConnected());
}

}  // namespace
}  // namespace lg::test
