/*
 * The finished line schedules DoSomething by name, and the push happens when that call comes due.
 */
#include "Game/Props/Waking/AwaitDoSomething.h"

#include "Engine/Core/Log.h"
#include "Engine/Template/Register.h"
#include "Game/Props/Common/PropContext.h"

namespace lg {

LG_REGISTER_COMPONENT(AwaitDoSomething) {
    t.Field("AwiatTime", &AwaitDoSomething::AwiatTime);
    t.Field("AddForce", &AwaitDoSomething::AddForce);
    t.Field("rig", &AwaitDoSomething::rig);
    t.Field("isStop", &AwaitDoSomething::isStop);
    // Registration and Invoke share this constant, so the scheduled name matches the registered
    // one.
    t.Call(AwaitDoSomething::kDelayedCall, &AwaitDoSomething::DoSomething);
    t.Call("SetIsStop", &AwaitDoSomething::SetIsStop);
}

void AwaitDoSomething::OnCreate() {
    ListenForLine();
}

void AwaitDoSomething::OnLineDrawn() {
    // A delayed call of this component ends with it.
    Invoke(kDelayedCall, AwiatTime);
}

void AwaitDoSomething::DoSomething() {
    // The flag is read when the call runs, not when it is scheduled, so clearing it during the
    // wait lets the push happen.
    if (isStop) return;
    Rigidbody2D* body = rig.Get();
    if (!body) {
        Log::Error("{} (level {}): AwaitDoSomething has no body to push", Owner().Path(),
                   PropContext::CurrentLevelNumber());
        return;
    }
    body->AddForce({AddForce.x, AddForce.y});
}

}  // namespace lg
