#pragma once
// A bomb's explosion, the root component of an explosion template. At once
// it pushes every dynamic body within `radius` away from its centre (an
// impulse of `force` at the centre, falling off linearly to nothing at the
// edge) and plays its sound. Its trigger colliders (tagged "Bomb" in the
// template, so zones and props watching for bombs are set off) stay for
// `triggerTime` seconds; the whole object goes after `lifetime` seconds.

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Layers.h"
#include "Engine/Core/Math.h"
#include "Game/Props/Common/PropTimers.h"

namespace lg {

class Explosion : public Component {
public:
    Explosion() : mTimers(*this) {}

    float radius = 2.0f;     // world units
    float force = 8.0f;      // newton-seconds at the centre
    LayerMask mask = LayerMask::All();
    std::string sound = "Explosion";
    float triggerTime = 0.2f;
    float lifetime = 1.5f;

    /// The push, also callable again by a bound call.
    void Push();
    /// The impulse a body whose centre of mass lies at `at` receives.
    Vec2 ImpulseAt(Vec2 at) const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void EndTrigger();
    PropTimers mTimers;
};

}  // namespace lg
