/*
 * Starts an endless rocking and breathing tween on its object at creation, according to the chosen
 * type.
 */
#include "Game/UI/Widgets/TweenLoopAnim.h"

#include "Engine/Core/EnumInfo.h"
#include "Engine/Core/Transform.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"

namespace lg {

void TweenLoopAnim::OnCreate() {
    if (loopAnimType == LoopAnimType::HeartBeat) HeartBeat(GetTransform());
}

void TweenLoopAnim::HeartBeat(Transform& transform) {
    // Each tween starts from the value set just before it, so the yoyo runs between the two
    // extremes. Both share one half period and stay in step: smallest at -10 degrees, full size at
    // +10.
    transform.SetLocalRotation(-kHeartBeatAngle);
    Tweens::Rotate(transform, kHeartBeatAngle, kHeartBeatHalfPeriod).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    transform.SetLocalScale(kHeartBeatMinScale);
    Tweens::Scale(transform, 1.0f, kHeartBeatHalfPeriod).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

LG_REGISTER_ENUM(LoopAnimType, {{"HeartBeat", LoopAnimType::HeartBeat}});

LG_REGISTER_COMPONENT(TweenLoopAnim) { t.Field("loopAnimType", &TweenLoopAnim::loopAnimType); }

}  // namespace lg
