#include "Game/Props/Force/Portal.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Core/Log.h"

namespace lg {

void Portal::OnCreate() {
    if (!gemelPortal) Log::Error("Portal '{}' has no twin (gemelPortal); it sends nothing", Owner().Path());
    if (!TpPoint) Log::Warn("Portal '{}' has no TpPoint; bodies come out at its centre", Owner().Path());
}

void Portal::TP(Rigidbody2D* target) {
    if (Portal* twin = gemelPortal.Get()) twin->PushOut(target);
}

void Portal::PushOut(Rigidbody2D* target) {
    if (!target) return;
    target->SetVelocity({0, 0});
    target->SetAngularVelocity(0);
    SceneObject* point = TpPoint.Get();
    Vec2 exit = point ? point->GetTransform().Position() : GetTransform().Position();
    // Local rotation 0: the world rotation of the target's parent.
    Transform* parent = target->GetTransform().Parent();
    target->Teleport(exit, parent ? parent->Rotation() : 0.0f);
    target->AddTorque(RandomTorque());
    target->AddForce(AddForce.XY());
}

float Portal::RandomTorque() {
    // A small generator of our own: the same numbers with every library.
    mRandomState = mRandomState * 1664525u + 1013904223u;
    float unit = float(mRandomState >> 8) / float(1u << 24);  // 0 <= unit < 1
    return -90.0f + 180.0f * unit;
}

void Portal::PlayInAnim() {
    SceneObject* target = mAnimation.Get();
    if (!target) return;
    Transform& t = target->GetTransform();
    mAnimTween.Kill(true);
    mAnimTween = Tweens::NewSequence()
                     .Append(Tweens::PunchScale(t, {0.25f, 0.25f}, 0.4f, 6, 0.5f))
                     .Join(Tweens::PunchRotation(t, 30.0f, 0.4f, 6, 0.5f))
                     .SetOwner(this);
}

LG_REGISTER_COMPONENT(Portal) {
    t.Field("gemelPortal", &Portal::gemelPortal);
    t.Field("AddForce", &Portal::AddForce);
    t.Field("TpPoint", &Portal::TpPoint);
    t.Field("mAnimation", &Portal::mAnimation);
    t.Call("TP", &Portal::TP);
    t.Call("PushOut", &Portal::PushOut);
    t.Call("PlayInAnim", &Portal::PlayInAnim);
    t.Call("RandomTorque", &Portal::RandomTorque);
}

}  // namespace lg
