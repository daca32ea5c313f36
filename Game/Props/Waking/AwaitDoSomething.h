#pragma once
// A delayed push: AwiatTime seconds after the line is drawn, DoSomething adds
// the force AddForce (x and y) to the body `rig`, unless isStop is set
// meanwhile (bound calls may set it, or call DoSomething themselves).

#include "Engine/Core/Handle.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Props/Common/LineWaitingProp.h"

namespace lg {

class AwaitDoSomething : public LineWaitingProp {
public:
    /// The name the delayed call is scheduled under.
    static constexpr const char* kDelayedCall = "DoSomething";

    float AwiatTime = 1.0f;
    Vec3 AddForce;  // a force in newtons for one physics step; x and y are used
    Handle<Rigidbody2D> rig;
    /// Set: DoSomething pushes nothing (a field, and SetIsStop for bound calls).
    bool isStop = false;

    void DoSomething();
    bool IsStop() const { return isStop; }
    void SetIsStop(bool stop) { isStop = stop; }
    bool IsScheduled() const { return IsWoken(); }

protected:
    void OnCreate() override;
    void OnLineDrawn() override;
};

}  // namespace lg
