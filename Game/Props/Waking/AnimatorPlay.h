#pragma once
// An animation that plays when the line is drawn. Until then (and for
// delayTime seconds after), every 2D collider on this object and below is a
// trigger, so the still object blocks nothing; on EndDraw the animator's
// trigger animTriggerStr is set, and delayTime later the colliders turn solid.

#include <string>

#include "Engine/Core/Handle.h"
#include "Game/Props/Common/Animator.h"
#include "Game/Props/Common/LineWaitingProp.h"
#include "Game/Props/Common/PropTimers.h"

namespace lg {

class AnimatorPlay : public LineWaitingProp {
public:
    AnimatorPlay() : mTimers(*this) {}

    std::string animTriggerStr;
    float delayTime = 0.5f;
    bool isControlCollider = true;

    /// With isControlCollider: every 2D collider here and below becomes a
    /// trigger (true) or solid (false).
    void ColliderTriggerActive(bool isActive);
    bool IsPlayed() const { return IsWoken(); }

protected:
    void OnCreate() override;
    void OnLineDrawn() override;
    void OnDestroy() override;

private:
    Handle<Animator> animator;
    PropTimers mTimers;
};

}  // namespace lg
