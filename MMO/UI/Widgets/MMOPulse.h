#pragma once
// The endless pulse of a button that offers an ad: its scale goes to 1.2 in
// 0.3 s and back, for ever. Starting a pulse first stops whatever ran on
// the transform (an earlier opening's pulse) and puts the scale back to 1.

#include "Engine/Tween/TweenHandle.h"

namespace lg {

class Component;
class Transform;

class MMOPulse {
public:
    static constexpr float kScale = 1.2f;
    static constexpr float kSeconds = 0.3f;

    /// The pulse dies with `pOwner`.
    static TweenHandle Start(Transform& pTarget, Component* pOwner);
};

}  // namespace lg
