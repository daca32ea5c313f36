// The spinner turns its body at a steady rate and joins bodies of its tag to
// it, one joint of each kind, taken over by the next body.

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/FixedJoint2D.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/SpringJoint2D.h"
#include "Game/Props/Force/ForceTestKit.h"
#include "Game/Props/Force/RoateTool.h"

namespace lg::test {
namespace {

using RoateToolTest = ForcePropTest;

// Returns the object's joints of one kind as they are now, so that a test can count them as well
// as look at them. A list taken earlier does not show joints added later.
template <typename J>
std::vector<J*> Joints(SceneObject& object) {
    std::vector<J*> out;
    object.GetComponents<J>(out);
    return out;
}

TEST_F(RoateToolTest, GrabsATaggedRockAndCarriesItRound) {
    SceneObject* level = LoadLevel("RoateTool");
    ASSERT_NE(level, nullptr);
    SceneObject& spinner = *level->FindChild("Spinner");
    auto* rig = spinner.GetComponent<Rigidbody2D>();
    auto* rock = Find<Rigidbody2D>(*level, "RockA");

    // Ends at the first fixed joint or after 60 steps; the size check below tells the two apart.
    for (int i = 0; i < 60 && Joints<FixedJoint2D>(spinner).empty(); ++i) Step();
    auto fixed = Joints<FixedJoint2D>(spinner);
    ASSERT_EQ(fixed.size(), 1u) << "the falling rock is grabbed";
    EXPECT_EQ(fixed[0]->ConnectedBody(), rock);
    EXPECT_TRUE(Joints<HingeJoint2D>(spinner).empty() && Joints<SpringJoint2D>(spinner).empty());
    Step();
    EXPECT_FLOAT_EQ(rig->AngularVelocity(), 90.0f);

    // Held fast, the rock keeps its distance from the hub and turns with it.
    Vec2 hub = rig->Position();
    // Measured from the hub, so that length and angle describe the rock's place on the spinner and
    // not in the world.
    Vec2 from = rock->Position() - hub;
    float turnedFrom = rig->Rotation();
    Step(30);
    Vec2 to = rock->Position() - hub;
    float turned = rig->Rotation() - turnedFrom;
    // 30 steps of 1/60 s at 90 degrees per second make 45 degrees.
    EXPECT_NEAR(turned, 45.0f, 0.5f);
    EXPECT_NEAR(to.Length(), from.Length(), 0.05f);
    // The difference of two atan2 angles equals the turn as long as the rock does not cross the
    // negative x axis, where atan2 jumps by 360 degrees. From 90 to 135 degrees it gives 45.
    float angle = std::atan2(to.y, to.x) - std::atan2(from.y, from.x);
    EXPECT_NEAR(angle * 180.0f / 3.14159265f, turned, 3.0f);

    EXPECT_TRUE(Joints<FixedJoint2D>(spinner).size() == 1 && fixed[0]->ConnectedBody() == rock)
        << "the bomb that fell beside it is not grabbed";
}

TEST_F(RoateToolTest, OneJointPerKindAndTheLatestBodyTakesItOver) {
    SceneObject* level = LoadLevel("RoateTool");
    ASSERT_NE(level, nullptr);
    SceneObject& spinner = *level->FindChild("Spinner");
    auto* tool = spinner.GetComponent<RoateTool>();
    auto* rockA = level->FindChild("RockA")->GetComponent<Collider2D>();
    auto* bomb = level->FindChild("Bomb")->GetComponent<Collider2D>();

    // The hinge goes to the rock first and to the bomb last, with a spring in between: the second
    // hinge call must reuse its own kind's joint and leave the spring alone.
    tool->HingeJoint(rockA);
    tool->SpringJoint(bomb);
    tool->HingeJoint(bomb);
    tool->FixedJoint(nullptr);
    Step();
    auto hinges = Joints<HingeJoint2D>(spinner);
    auto springs = Joints<SpringJoint2D>(spinner);
    ASSERT_EQ(hinges.size(), 1u);
    ASSERT_EQ(springs.size(), 1u);
    EXPECT_EQ(hinges[0]->ConnectedBody(), bomb->AttachedRigidbody()) << "taken over";
    EXPECT_EQ(springs[0]->ConnectedBody(), bomb->AttachedRigidbody());
    EXPECT_TRUE(hinges[0]->IsConnected());

    // The two-argument operation, bound with a joint name and a path.
    Call(*level);
    Step();
    // The spring that held the bomb still exists when the bound call runs, so a count of 1 means
    // that it was moved to the new body and not joined by a second one.
    ASSERT_EQ(Joints<SpringJoint2D>(spinner).size(), 1u);
    EXPECT_EQ(Joints<SpringJoint2D>(spinner)[0]->ConnectedBody(), Find<Rigidbody2D>(*level, "Loose"));
}

}  // namespace
}  // namespace lg::test
