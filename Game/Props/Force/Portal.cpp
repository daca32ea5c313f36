#include "Game/Props/Force/Portal.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Template/Register.h"
#include "Game/Props/Common/Animator.h"

namespace lg {

void Portal::TP(Rigidbody2D* target) {
    // A lone portal is a template waiting for its level to pair it; only
    // sending through one is a mistake.
    if (Portal* twin = gemelPortal.Get()) twin->PushOut(target);
    else Log::Error("Portal '{}' has no twin (gemelPortal); nothing is sent through it", Owner().Path());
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
    if (Animator* animation = mAnimation.Get()) animation->SetTrigger(kInTrigger);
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
