#pragma once
// One end of a pair of portals. `TP(target)` hands the target to the twin,
// which pushes it out: stopped, moved to the twin's `TpPoint`, its rotation
// reset, given a random spin and the twin's push `AddForce`. The operations
// are bound in templates to the events of action triggers.
//
// `mAnimation` is the Animator of the portal's sprite; `PlayInAnim` plays its
// clip of the trigger "In" (the swallow).

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vec3.h"

namespace lg {

class Animator;
class Rigidbody2D;

class Portal : public Component {
public:
    Handle<Portal> gemelPortal;
    Vec3 AddForce;  // x and y used
    Handle<SceneObject> TpPoint;  // none: bodies come out at the portal's centre
    Handle<Animator> mAnimation;

    /// The trigger of the animation PlayInAnim plays.
    static constexpr const char* kInTrigger = "In";

    /// Sends the target through this portal: the twin pushes it out.
    void TP(Rigidbody2D* target);
    void PushOut(Rigidbody2D* target);
    void PlayInAnim();
    /// A spin drawn uniformly from -90 to 90.
    float RandomTorque();

    /// The spins follow one another in the same order on every attempt, so
    /// replays and recorded hints see the same flight.
    static constexpr uint32_t kTorqueSeed = 0x5EED1u;

private:
    uint32_t mRandomState = kTorqueSeed;
};

}  // namespace lg
