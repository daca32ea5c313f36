#pragma once
// Launches the drawn line: the first body tagged as the line that enters the
// bow's trigger area is pushed with `power` x `addForceDir` and retagged as
// the player, so zones watching the player react to the line from then on.
// `OnEndDraw` (bound in the template, not heard on the bus) pushes it again.

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"

namespace lg {

class Rigidbody2D;

class Bowstring : public Component {
public:
    Vec2 addForceDir;
    float power = 0.0f;

    Handle<Rigidbody2D> launchedBody;
    bool isLaunched = false;

    void OnEndDraw();

    void OnTriggerEnter(Collider2D& other) override;

private:
    void Launch();
};

}  // namespace lg
