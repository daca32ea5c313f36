#pragma once
// A spinner that grabs bodies. Every physics step it sets the angular
// velocity of `mRig` to `size` (degrees per second). A body whose tag is
// `tagType` entering the prop's trigger area is joined to `mRig` with the
// joint `joinType` names. `mRig`'s object holds at most one joint of each
// kind; a later body takes that joint over.

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Game/Props/Force/PhysicsType.h"
#include "Game/Referee/TagType.h"

namespace lg {

class Collider2D;
class Rigidbody2D;

class RoateTool : public Component {
public:
    TagType tagType = TagType::Rock;
    float size = 1.0f;  // angular velocity, degrees per second
    Handle<Rigidbody2D> mRig;
    JoinType joinType = JoinType::Fixed;

    /// Joins the collider's body to `mRig` with a joint of the given kind.
    void Join(JoinType type, Collider2D* collider);
    void FixedJoint(Collider2D* collider);
    void HingeJoint(Collider2D* collider);
    void SpringJoint(Collider2D* collider);

    void OnTriggerEnter(Collider2D& other) override;

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    template <typename J>
    void Connect(Collider2D* collider);
};

}  // namespace lg
