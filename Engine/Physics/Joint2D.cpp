/*
 * Passes a joint's life and settings on to PhysicsWorld: enabling adds it there, disabling removes
 * it. The setters here store the value and call MarkChanged, which asks for a rebuild if mPhysics
 * is set; otherwise the value just stays in its field. An anchor that fails the range check is
 * logged and the old one kept.
 */
#include "Engine/Physics/Joint2D.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Box2DGlue.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Physics/Shape2D.h"
#include "Engine/Template/Register.h"

namespace lg {

void Joint2D::OnEnable() {
    Owner().GetScene()->GetWorld().System<PhysicsWorld>().Add(*this);
}

void Joint2D::OnDisable() {
    if (mPhysics) mPhysics->Remove(*this);
}

std::string Joint2D::Describe() const {
    return Owner().Path() + ": " + TypeName();
}

void Joint2D::MarkChanged() {
    if (mPhysics) mPhysics->RebuildJoint(*this);
}

Rigidbody2D* Joint2D::ConnectedBody() const {
    return mConnectedBody.Get();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    mConnectedBody = body;
    MarkChanged();
}

void Joint2D::SetAnchor(Vec2 anchor) {
    if (!shapes::InRange(anchor)) {
        Log::Error("{}: anchor ({}, {}) refused: not a finite coordinate", Describe(), anchor.x,
                   anchor.y);
        return;
    }
    mAnchor = anchor;
    MarkChanged();
}

void Joint2D::SetConnectedAnchor(Vec2 anchor) {
    if (!shapes::InRange(anchor)) {
        Log::Error("{}: connected anchor ({}, {}) refused: not a finite coordinate", Describe(),
                   anchor.x, anchor.y);
        return;
    }
    mConnectedAnchor = anchor;
    // Left on, the automatic placement would put the connected anchor where the anchor is, in
    // place of the point given here.
    mAutoConfigureConnectedAnchor = false;
    MarkChanged();
}

void Joint2D::SetCollideConnected(bool on) {
    // Setting the same value again costs no rebuild.
    if (on == mCollideConnected) return;
    mCollideConnected = on;
    MarkChanged();
}

Vec2 Joint2D::ReactionForce() const {
    if (!mJoint) return {};
    // Box2D takes the inverse time step to turn an impulse into a force: at a step of 0.02 s that
    // is 50, so an impulse of 2 reads as 100.
    return FromB2(mJoint->GetReactionForce(1.0f / Time::FixedDelta()));
}

float Joint2D::ReactionTorque() const {
    return mJoint ? mJoint->GetReactionTorque(1.0f / Time::FixedDelta()) : 0.0f;
}

void Joint2D::Reflect(TypeBuilder<Joint2D>& t) {
    t.Field("connectedBody", &Joint2D::mConnectedBody);
    t.Field("anchor", &Joint2D::mAnchor);
    t.Field("connectedAnchor", &Joint2D::mConnectedAnchor);
    t.Field("autoConfigureConnectedAnchor", &Joint2D::mAutoConfigureConnectedAnchor);
    t.Field("collideConnected", &Joint2D::mCollideConnected);
}

LG_REGISTER_COMPONENT(Joint2D) {
    Joint2D::Reflect(t);
}

}  // namespace lg
