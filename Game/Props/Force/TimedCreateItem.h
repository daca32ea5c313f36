#pragma once
// A spawner. From the moment the level is placed, for `timer` seconds, it
// makes a copy of `spawnTemplate` every `interval` seconds under the object
// two levels up (the level), at the spawner's position, and pushes the
// copy's body with `multiplier` x (AddForceValue.x, .y). Once `timer` has run
// out it stops for good.
//
// A level keeps its props in groups (level / group / prop), so two levels up
// is the level. Without an object two levels up, or without a template, the
// spawner reports the fault when it is created and stays idle.

#include "Engine/Core/Component.h"
#include "Engine/Core/Vec3.h"
#include "Engine/Template/TemplateRef.h"

namespace lg {

class TimedCreateItem : public Component {
public:
    TemplateRef spawnTemplate;
    float timer = 0.0f;     // seconds of spawning left
    float interval = 1.0f;  // seconds between copies
    Vec3 AddForceValue;     // x and y used
    float multiplier = 1.0f;

    float spawnElapsed = 0.0f;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Spawn(SceneObject& parent);
    bool mBroken = false;
};

}  // namespace lg
