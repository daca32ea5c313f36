/*
 * Keeps one body spinning and ties other bodies to it with joints. Trigger entries pass a tag test
 * and then go to Join with the configured joint type, while the three named calls go to Join with
 * a fixed type and no tag test. Join turns the type into a joint class for Connect, which does the
 * checks and the joining.
 */
#include "Game/Props/Force/RoateTool.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/FixedJoint2D.h"
#include "Engine/Physics/HingeJoint2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/SpringJoint2D.h"
#include "Engine/Template/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Referee/TagType.h"

namespace lg {

void RoateTool::OnCreate() {
    if (!mRig) Log::Error("RoateTool '{}' has no body to spin (mRig); it does nothing", Owner().Path());
}

void RoateTool::OnFixedUpdate() {
    // Setting the speed anew each step makes up for what the weight of joined bodies or collisions
    // took from it.
    if (Rigidbody2D* rig = mRig.Get()) rig->SetAngularVelocity(size);
}

void RoateTool::OnTriggerEnter(Collider2D& other) {
    if (other.Owner().CompareTag(TagName(tagType))) Join(joinType, &other);
}

void RoateTool::Join(JoinType type, Collider2D* collider) {
    switch (type) {
        case JoinType::Fixed: Connect<FixedJoint2D>(collider); break;
        case JoinType::Hinge: Connect<HingeJoint2D>(collider); break;
        case JoinType::Spring: Connect<SpringJoint2D>(collider); break;
    }
}

void RoateTool::FixedJoint(Collider2D* collider) { Join(JoinType::Fixed, collider); }
void RoateTool::HingeJoint(Collider2D* collider) { Join(JoinType::Hinge, collider); }
void RoateTool::SpringJoint(Collider2D* collider) { Join(JoinType::Spring, collider); }

template <typename J>
void RoateTool::Connect(Collider2D* collider) {
    Rigidbody2D* rig = mRig.Get();
    Rigidbody2D* target = collider ? collider->AttachedRigidbody() : nullptr;
    // Bound calls can pass a null collider, and a collider may have no body. The last test keeps
    // the rig from being joined to itself.
    if (!rig || !target || target == rig) return;
    // An existing joint of this class is reused. If a fixed joint holds body A and body B comes
    // in, the joint moves to B and A is let go; a hinge on the same rig is untouched.
    J* joint = rig->Owner().template GetComponent<J>();
    if (!joint) joint = rig->Owner().template AddComponent<J>();
    joint->SetConnectedBody(target);
}

LG_REGISTER_COMPONENT(RoateTool) {
    t.Field("tagType", &RoateTool::tagType);
    t.Field("size", &RoateTool::size);
    t.Field("mRig", &RoateTool::mRig);
    t.Field("joinType", &RoateTool::joinType);
    t.Call("Join", &RoateTool::Join);
    t.Call("FixedJoint", &RoateTool::FixedJoint);
    t.Call("HingeJoint", &RoateTool::HingeJoint);
    t.Call("SpringJoint", &RoateTool::SpringJoint);
}

}  // namespace lg
