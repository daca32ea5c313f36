/*
 * Turns a trigger name into tweens that run side by side: up to three for the motion and one that
 * steps through the sprite frames. SetTrigger stops the previous clip before it starts the new
 * tweens, and Track stores their handles. Stop and IsPlaying work from that same list.
 */
#include "Game/Props/Common/Animator.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Template/Register.h"
#include "Engine/Tween/Tweens.h"

namespace lg {

LG_REGISTER_RECORD(AnimationClip) {
    r.Field("trigger", &AnimationClip::trigger);
    r.Field("duration", &AnimationClip::duration);
    r.Field("moveBy", &AnimationClip::moveBy);
    r.Field("rotateBy", &AnimationClip::rotateBy);
    r.Field("scaleTo", &AnimationClip::scaleTo);
    r.Field("frames", &AnimationClip::frames);
    r.Field("loop", &AnimationClip::loop);
    r.Field("ease", &AnimationClip::ease);
}

LG_REGISTER_COMPONENT(Animator) {
    t.Field("clips", &Animator::clips);
    t.Field("sprite", &Animator::sprite);
    t.Field("playOnCreate", &Animator::playOnCreate);
    t.Call("SetTrigger", &Animator::SetTrigger);
    t.Call("Stop", &Animator::Stop);
}

void Animator::OnCreate() {
    if (!playOnCreate.empty()) SetTrigger(playOnCreate);
}

// A tween started without passing through here would be missed by Stop and IsPlaying.
void Animator::Track(TweenHandle tween) {
    tween.SetOwner(this);
    mTweens.push_back(std::move(tween));
}

void Animator::SetTrigger(std::string trigger) {
    // The first clip with a matching name wins. The search comes before Stop, so an unknown name
    // leaves the running clip playing.
    auto clip = std::find_if(clips.begin(), clips.end(), [&](const AnimationClip& c) { return c.trigger == trigger; });
    if (clip == clips.end()) {
        Log::Warn("{}: Animator has no clip for the trigger '{}'", Owner().Path(), trigger);
        return;
    }
    Stop();
    mCurrent = trigger;
    const float duration = std::max(clip->duration, 0.0f);
    const int loops = clip->loop ? -1 : 1;
    Transform& t = GetTransform();
    auto motion = [&](TweenHandle tween) {
        Track(std::move(tween.SetEase(clip->ease).SetLoops(loops, LoopType::Yoyo)));
    };
    // Move and turn are relative to where the object stands now: a moveBy of (1, 0) played twice
    // to its end moves it 2 units. The scale is an absolute target, so replaying it adds nothing.
    if (clip->moveBy != Vec2{}) motion(Tweens::MoveLocal(t, t.LocalPosition() + clip->moveBy, duration));
    if (clip->rotateBy != 0) motion(Tweens::Rotate(t, t.LocalRotation() + clip->rotateBy, duration));
    if (clip->scaleTo != Vec2{}) motion(Tweens::Scale(t, clip->scaleTo, duration));

    SpriteRenderer* target = sprite ? sprite.Get() : GetComponent<SpriteRenderer>();
    if (!clip->frames.empty() && target) {
        // The callback keeps its own copy of the names and a handle to the renderer, so it depends
        // on neither the clip list staying unchanged nor the renderer staying alive.
        std::vector<std::string> frames = clip->frames;
        Handle<SpriteRenderer> shown(target);
        target->SetSprite(frames.front());
        const float count = float(frames.size());
        // With 4 frames over 2 seconds, v runs from 0 to 4 and truncation shows each frame for 0.5
        // seconds. At v = 4 the clamp gives 3, which holds the last frame instead of indexing past
        // the end.
        TweenHandle run = Tweens::Value(0, count, duration, [frames, shown, count](float v) {
            if (SpriteRenderer* s = shown.Get())
                s->SetSprite(frames[size_t(std::clamp(v, 0.0f, count - 1))]);
        });
        Track(std::move(run.SetEase(Ease::Linear).SetLoops(loops, LoopType::Restart)));
    }
}

void Animator::Stop() {
    for (TweenHandle& tween : mTweens) tween.Kill();
    mTweens.clear();
}

bool Animator::IsPlaying() const {
    // Finished tweens stay in the list until the next Stop, so a non-empty list does not mean that
    // a clip is playing.
    return std::any_of(mTweens.begin(), mTweens.end(), [](const TweenHandle& t) { return t.IsActive(); });
}

}  // namespace lg
