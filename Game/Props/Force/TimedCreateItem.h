#pragma once
// A spawner. From the moment the level is placed, for `timer` seconds, it
// makes a copy of `spawnTemplate` every `interval` seconds under the object
// two levels up (the level), at the spawner's position, and pushes the
// copy's body with `multiplier` x (AddForceValue.x, .y). Once `timer` has run
// out it stops for good.
//
// The spawner therefore sits on a child of the prop's root (its mouth), so
// that the prop's parent is the level. Without an object two levels up, or
// without a template, it reports the fault when it is created and stays idle.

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

    /// Where copies go: the object two levels up, or null.
    SceneObject* SpawnParent() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Spawn(SceneObject& parent);
    bool mBroken = false;
};

}  // namespace lg
