#pragma once
// One end of a pair of portals. `TP(target)` hands the target to the twin,
// which pushes it out: stopped, moved to the twin's `TpPoint`, its rotation
// reset, given a random spin and the twin's push `AddForce`. The operations
// are bound in templates to the events of action triggers.
//
// `mAnimation` is the object the portal's swallow animation plays on (its
// sprite): `PlayInAnim` gives it a short swirl and pulse.

#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Tween/TweenHandle.h"

namespace lg {

class Rigidbody2D;
class Transform;

class Portal : public Component {
public:
    Handle<Portal> gemelPortal;
    Vec3 AddForce;  // x and y used
    Handle<SceneObject> TpPoint;
    Handle<SceneObject> mAnimation;

    /// Sends the target through this portal: the twin pushes it out.
    void TP(Rigidbody2D* target);
    void PushOut(Rigidbody2D* target);
    void PlayInAnim();
    /// A spin drawn uniformly from -90 to 90.
    float RandomTorque();

    /// The spins follow one another in the same order on every attempt, so
    /// replays and recorded hints see the same flight.
    static constexpr uint32_t kTorqueSeed = 0x5EED1u;

protected:
    void OnCreate() override;

private:
    uint32_t mRandomState = kTorqueSeed;
    TweenHandle mAnimTween;
};

}  // namespace lg
