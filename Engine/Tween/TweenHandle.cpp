/*
 * Forwards each call to the shared tween and does nothing when the handle is empty. Setters return
 * the handle itself so that calls chain, and they write straight into the tween's fields, so they
 * belong before its first advance. The sequence calls first go through AsSequence, which turns
 * away plain tweens.
 */
#include "Engine/Tween/TweenHandle.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"

namespace lg {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (mTween) mTween->mEase = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // A negative delay would shorten the tween's Span and so shift what follows it in a sequence.
    if (mTween) mTween->mDelay = std::max(seconds, 0.0f);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (mTween) {
        // Any negative count becomes -1, and 0 becomes 1, so a tween plays at least one cycle.
        mTween->mLoops = loops < 0 ? -1 : std::max(loops, 1);
        mTween->mLoopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (mTween) mTween->mUnscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(Object* target) {
    if (mTween) {
        // The raw pointer is only compared, for kills by target; the handle tells whether the
        // object still exists. Passing null clears both and unbinds the tween.
        mTween->mTargetId = target;
        mTween->mTarget = target;
    }
    return *this;
}

TweenHandle& TweenHandle::SetOwner(Component* owner) {
    if (mTween) {
        mTween->mOwner = owner;
        // Without the flag, a tween that never had an owner would look the same as one whose owner
        // is gone.
        mTween->mHasOwner = owner != nullptr;
    }
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    if (mTween) mTween->mOnUpdate = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (mTween) mTween->mOnComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> fn) {
    if (mTween) mTween->mOnKill = std::move(fn);
    return *this;
}

Sequence* TweenHandle::AsSequence() const {
    // An empty handle gives null silently; only a real tween of another kind is logged.
    auto* s = dynamic_cast<Sequence*>(mTween.get());
    if (!s && mTween) Log::Warn("Tween: not a sequence");
    return s;
}

TweenHandle& TweenHandle::Append(const TweenHandle& t) {
    if (Sequence* s = AsSequence()) s->Append(t.mTween);
    return *this;
}

TweenHandle& TweenHandle::Join(const TweenHandle& t) {
    if (Sequence* s = AsSequence()) s->Join(t.mTween);
    return *this;
}

TweenHandle& TweenHandle::Insert(float at, const TweenHandle& t) {
    if (Sequence* s = AsSequence()) s->Insert(at, t.mTween);
    return *this;
}

TweenHandle& TweenHandle::AppendInterval(float seconds) {
    if (Sequence* s = AsSequence()) s->AppendInterval(seconds);
    return *this;
}

TweenHandle& TweenHandle::PrependInterval(float seconds) {
    if (Sequence* s = AsSequence()) s->PrependInterval(seconds);
    return *this;
}

TweenHandle& TweenHandle::AppendCallback(std::function<void()> fn) {
    if (Sequence* s = AsSequence()) s->AppendCallback(std::move(fn));
    return *this;
}

TweenHandle& TweenHandle::InsertCallback(float at, std::function<void()> fn) {
    if (Sequence* s = AsSequence()) s->InsertCallback(at, std::move(fn));
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (mTween) mTween->Kill(complete);
}

void TweenHandle::Pause() {
    // Only Advance looks at this flag, so a waiting tween's delay stops too, while a child goes on
    // being placed by its sequence.
    if (mTween) mTween->SetPaused(true);
}

void TweenHandle::Play() {
    if (mTween) mTween->SetPaused(false);
}

}  // namespace lg
