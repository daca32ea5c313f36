/*
 * Restarts an endless linear scale swing from 1; without the reset, a tween killed at 1.1 would
 * leave the next swing between 1.1 and 1.2.
 */
#include "MMO/UI/Widgets/MMOPulse.h"

#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"

namespace lg {

TweenHandle MMOPulse::Start(Transform& pTarget, Component* pOwner) {
    Tweens::Kill(pTarget);
    pTarget.SetLocalScale({1, 1});
    return Tweens::Scale(pTarget, kScale, kSeconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetOwner(pOwner);
}

}  // namespace lg
