#pragma once
// Keeps an object moving for ever to draw the eye to it. `HeartBeat` rocks
// it between -10 and +10 degrees and breathes its scale between 0.8 and 1,
// each way in 0.5 s with an in-out sine. The loop starts once, when the
// object is created, and ends with the object.

#include "Engine/Core/Component.h"
#include "Game/UI/Widgets/LoopAnimType.h"

namespace lg {

class Transform;

class TweenLoopAnim : public Component {
public:
    static constexpr float kHeartBeatAngle = 10.0f;
    static constexpr float kHeartBeatMinScale = 0.8f;
    static constexpr float kHeartBeatHalfPeriod = 0.5f;

    static void HeartBeat(Transform& transform);

    LoopAnimType loopAnimType = LoopAnimType::HeartBeat;

protected:
    void OnCreate() override;
};

}  // namespace lg
