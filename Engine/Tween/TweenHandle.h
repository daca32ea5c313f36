#pragma once
// What code holds of a tween: set it up in a chain, then kill, complete or
// query it. A handle never dangles; once the tween is over it reads as
// inactive and every call is harmless.
//
//   Tweens::Scale(t, 1.0f, 1.0f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo)
//       .OnComplete([this] { Done(); });

#include <functional>
#include <memory>

#include "Engine/Tween/Tween.h"

namespace lg {

class Component;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> t) : mTween(std::move(t)) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    /// -1 loops for ever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Advances by real time, ignoring the time scale.
    TweenHandle& SetUnscaled(bool unscaled = true);
    /// Kills by this target; the tween dies with it.
    TweenHandle& SetTarget(Object* target);
    /// The tween dies with this component (its callbacks may use it).
    TweenHandle& SetOwner(Component* owner);
    TweenHandle& OnUpdate(std::function<void()> fn);
    TweenHandle& OnComplete(std::function<void()> fn);
    TweenHandle& OnKill(std::function<void()> fn);

    // Sequences
    TweenHandle& Append(const TweenHandle& t);
    TweenHandle& Join(const TweenHandle& t);
    TweenHandle& Insert(float at, const TweenHandle& t);
    TweenHandle& AppendInterval(float seconds);
    TweenHandle& PrependInterval(float seconds);
    TweenHandle& AppendCallback(std::function<void()> fn);
    TweenHandle& InsertCallback(float at, std::function<void()> fn);

    /// Running (or waiting for its delay) and not yet over.
    bool IsActive() const { return mTween && mTween->IsAlive() && !mTween->IsComplete(); }
    bool IsComplete() const { return mTween && mTween->IsComplete(); }
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();
    float Elapsed() const { return mTween ? float(mTween->Elapsed()) : 0.0f; }
    float Duration() const { return mTween ? float(mTween->Total()) : 0.0f; }
    explicit operator bool() const { return IsActive(); }
    const std::shared_ptr<Tween>& Get() const { return mTween; }

private:
    Sequence* AsSequence() const;
    std::shared_ptr<Tween> mTween;
};

}  // namespace lg
