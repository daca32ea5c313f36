/*
 * Creation finds the animator, makes the colliders triggers and registers for the line. The line
 * callback sets the animation trigger and starts a timer that makes the colliders solid. A missing
 * animator is just logged, and the collider switch still runs.
 */
#include "Game/Props/Waking/AnimatorPlay.h"

#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Template/Register.h"
#include "Game/Props/Common/PropContext.h"

namespace lg {

LG_REGISTER_COMPONENT(AnimatorPlay) {
    t.Field("animTriggerStr", &AnimatorPlay::animTriggerStr);
    t.Field("delayTime", &AnimatorPlay::delayTime);
    t.Field("isControlCollider", &AnimatorPlay::isControlCollider);
    t.Call("ColliderTriggerActive", &AnimatorPlay::ColliderTriggerActive);
}

void AnimatorPlay::OnCreate() {
    animator = Owner().GetComponentInChildren<Animator>(true);
    if (!animator)
        Log::Error("{} (level {}): AnimatorPlay finds no Animator to play", Owner().Path(),
                   PropContext::CurrentLevelNumber());
    ColliderTriggerActive(true);
    ListenForLine();
}

void AnimatorPlay::OnLineDrawn() {
    if (Animator* a = animator.Get()) a->SetTrigger(animTriggerStr);
    if (isControlCollider) mTimers.After(delayTime, [this] { ColliderTriggerActive(false); });
}

void AnimatorPlay::ColliderTriggerActive(bool isActive) {
    // With isControlCollider cleared the colliders keep the settings they came with, also when
    // this is called through a binding.
    if (!isControlCollider) return;
    std::vector<Collider2D*> colliders;
    Owner().GetComponentsInChildren(colliders, true);
    for (Collider2D* c : colliders) c->SetTrigger(isActive);
}

void AnimatorPlay::OnDestroy() {
    // The timer's callback holds a plain pointer to this object, so it must not outlive it.
    mTimers.KillAll();
    LineWaitingProp::OnDestroy();
}

}  // namespace lg
