#pragma once
// Blink(): the sprite on this object fades to alpha 0.8 and back, four
// times in one second (linear), then HideObj is hidden. Bound to an action
// trigger, it makes a glass block flicker and vanish.

#include "Engine/Core/Handle.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/TweenHandle.h"

namespace lg {

class TriggerBlink : public Component {
public:
    static constexpr float kBlinkAlpha = 0.8f;
    static constexpr float kHalfBlinkSeconds = 0.25f;
    static constexpr int kHalfBlinks = 4;

    Handle<SceneObject> HideObj;

    void Blink();
    bool IsBlinking() const { return mBlink.IsActive(); }

protected:
    void OnCreate() override;

private:
    Handle<SpriteRenderer> sprite;
    TweenHandle mBlink;
    float mStartAlpha = 1;
};

}  // namespace lg
