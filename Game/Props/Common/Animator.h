#pragma once
// Plays short animations of a prop by trigger name: a clip moves, turns
// and scales the object from where it stands, and shows a run of sprite
// frames, over `duration` seconds. AnimatorPlay sets a trigger when the line
// is drawn; templates can bind SetTrigger too. The animations are tweens
// owned by the animator, so they end with it.

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TweenHandle.h"

namespace lg {

struct AnimationClip {
    std::string trigger;              // the trigger name that plays it
    float duration = 0.5f;            // seconds
    Vec2 moveBy;                      // local offset added over the clip
    float rotateBy = 0;               // degrees added over the clip
    Vec2 scaleTo;                     // local scale at the end; [0, 0] keeps it
    std::vector<std::string> frames;  // sprites shown in turn, evenly over the clip
    bool loop = false;                // for ever: the motion back and forth, the frames over again
    Ease ease = Ease::InOutSine;      // of the motion (frames advance evenly)
};

class Animator : public Component {
public:
    std::vector<AnimationClip> clips;
    /// Where the frames are shown; none: the sprite renderer on this object.
    Handle<SpriteRenderer> sprite;
    /// A trigger played as soon as the object exists (an effect); empty: none.
    std::string playOnCreate;

    /// Plays the clip of this trigger, stopping the one playing. An unknown
    /// trigger is reported and changes nothing.
    void SetTrigger(std::string trigger);
    /// Stops the clip playing where it is.
    void Stop();
    bool IsPlaying() const;
    /// The trigger of the clip playing or played last; empty before any.
    const std::string& Current() const { return mCurrent; }

protected:
    void OnCreate() override;

private:
    void Track(TweenHandle tween);
    std::vector<TweenHandle> mTweens;
    std::string mCurrent;
};

}  // namespace lg
