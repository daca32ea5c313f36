#pragma once
// Making tweens. Each returns a handle to a tween already running in the
// current world (from the next frame on); chain its settings right away.
// Start values are read when the tween starts, after its delay.
//
// Transform tweens target the transform's object, UI tweens their component:
// Tweens::Kill(object) or Kill(component) stops them, and they die with it.

#include <functional>

#include "Engine/Core/Math.h"
#include "Engine/Tween/TweenHandle.h"

namespace lg {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class Transform;

class Tweens {
public:
    // ---- transforms
    static TweenHandle Move(Transform& t, Vec2 to, float duration);       // world position
    static TweenHandle MoveX(Transform& t, float x, float duration);
    static TweenHandle MoveY(Transform& t, float y, float duration);
    static TweenHandle MoveLocal(Transform& t, Vec2 to, float duration);  // local position
    static TweenHandle AnchorPos(RectTransform& r, Vec2 to, float duration);
    static TweenHandle Scale(Transform& t, Vec2 to, float duration);      // local scale
    static TweenHandle Scale(Transform& t, float to, float duration);
    static TweenHandle Rotate(Transform& t, float degrees, float duration);  // local rotation
    /// Swings from the start value towards start + punch and back, `vibrato`
    /// half swings in all, the swings back reaching `elasticity` (0..1) of
    /// the swings out, fading out linearly; ends where it started.
    static TweenHandle PunchScale(Transform& t, Vec2 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
    static TweenHandle PunchPosition(Transform& t, Vec2 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    static TweenHandle PunchRotation(Transform& t, float degrees, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);
    /// Moves to `to` (world) in `jumps` parabolic hops `power` high.
    static TweenHandle Jump(Transform& t, Vec2 to, float power, int jumps, float duration);

    // ---- UI
    static TweenHandle Fade(Graphic& g, float alpha, float duration);
    static TweenHandle Fade(CanvasGroup& g, float alpha, float duration);
    static TweenHandle ColorTo(Graphic& g, Color to, float duration);
    static TweenHandle Fill(Image& image, float amount, float duration);

    // ---- values and timelines
    /// A value from `from` to `to`, handed to `onValue` every frame; no target.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);
    static TweenHandle NewSequence();
    /// Calls `fn` once after `seconds`.
    static TweenHandle DelayedCall(float seconds, std::function<void()> fn);

    // ---- kills and queries
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const Transform& t, bool complete = false);
    static bool IsTweening(const Object* target);
    static size_t ActiveCount();

    /// A tweener from its parts: `capture` reads the start, `apply` shows eased progress.
    static TweenHandle Make(float duration, Object* target, std::function<void()> capture,
                            std::function<void(float)> apply, Ease ease = kDefaultEase);
};

}  // namespace lg
