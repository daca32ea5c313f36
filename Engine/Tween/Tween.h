#pragma once
// A tween changes values over time: one property (a Tweener) or a timeline
// of other tweens and callbacks (a Sequence). Tweens live in the world's
// TweenSystem and advance once per frame, from the frame after they were
// made. A tween that has a target dies with it, and one with an owner dies
// with the owner; neither then calls anything.
//
// Timeline: an optional delay, then `loops` cycles of the cycle duration
// (-1 loops for ever). Restart loops jump back to the start, Yoyo loops run
// every second cycle backwards. A finished tween calls OnComplete and dies.

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/Tween/Ease.h"

namespace lg {

class Component;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    virtual ~Tween() = default;

    // ---- set up before the first advance
    float mDelay = 0;
    Ease mEase = kDefaultEase;
    int mLoops = 1;
    LoopType mLoopType = LoopType::Restart;
    bool mUnscaled = false;
    const Object* mTargetId = nullptr;  // for kills by target
    Handle<Object> mTarget;
    Handle<Component> mOwner;
    bool mHasOwner = false;
    std::function<void()> mOnUpdate;
    std::function<void()> mOnComplete;
    std::function<void()> mOnKill;

    /// Length of one cycle in seconds.
    virtual double CycleDuration() const = 0;
    bool IsInfinite() const { return mLoops < 0; }
    /// All cycles, without the delay (one cycle when infinite).
    double Total() const { return CycleDuration() * (mLoops < 0 ? 1 : std::max(mLoops, 1)); }
    /// What the tween occupies inside a sequence: delay and all cycles.
    double Span() const { return mDelay + Total(); }

    bool IsKilled() const { return mKilled; }
    bool IsComplete() const { return mCompleted; }
    bool IsStarted() const { return mStarted; }
    bool IsPaused() const { return mPaused; }
    void SetPaused(bool paused) { mPaused = paused; }
    bool InSequence() const { return mInSequence; }
    /// Seconds played since the delay ended.
    double Elapsed() const { return mElapsed; }
    /// False once killed, or once its target or owner is gone.
    bool IsAlive() const;

    /// One frame of the top-level timeline.
    void Advance(float dt);
    /// Places the tween at `elapsed` seconds after its delay, calling
    /// OnUpdate and, at the end, OnComplete.
    void Goto(double elapsed);
    /// Inside a sequence: places the tween at `local` seconds from where it
    /// sits on the sequence's timeline (its delay included).
    void GotoInSequence(double local);
    /// Ends the tween; with `complete` it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);

    uint64_t mCreatedFrame = 0;
    bool mCreatedInFrame = false;

protected:
    friend class Sequence;
    /// Takes the start values; runs once, at the first advance after the delay.
    virtual void Capture() {}
    /// Shows the position `to` of one cycle, coming from `from` (both 0..cycle,
    /// already mirrored for backward cycles); `inclusiveStart` when the
    /// position `from` has not been shown yet.
    virtual void Render(double from, double to, bool inclusiveStart) = 0;
    /// Back to the start of a cycle before a restarted loop.
    virtual void Rewind() {}

    bool mStarted = false;
    bool mCompleted = false;
    bool mKilled = false;
    bool mPaused = false;
    bool mInSequence = false;
    double mDelayLeft = -1;  // -1: not armed yet
    double mElapsed = 0;
};

/// One property from its start value to an end value.
class Tweener : public Tween {
public:
    float mDuration = 0;
    std::function<void()> mCapture;          // reads the start value
    std::function<void(float u)> mApply;     // shows eased progress u

    double CycleDuration() const override { return mDuration; }

protected:
    void Capture() override {
        if (mCapture) mCapture();
    }
    void Render(double from, double to, bool inclusiveStart) override;
};

/// Tweens and callbacks on a timeline.
class Sequence : public Tween {
public:
    Sequence() { mEase = Ease::Linear; }

    void Append(std::shared_ptr<Tween> t);
    /// At the start of the tween appended last.
    void Join(std::shared_ptr<Tween> t);
    void Insert(double at, std::shared_ptr<Tween> t);
    void AppendInterval(double seconds) { mLength += seconds; }
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> fn) { InsertCallback(mLength, std::move(fn)); }
    void InsertCallback(double at, std::function<void()> fn);

    double CycleDuration() const override { return mLength; }

protected:
    void Render(double from, double to, bool inclusiveStart) override;
    void Rewind() override;

private:
    struct Entry {
        std::shared_ptr<Tween> tween;
        double start;
    };
    struct Callback {
        double at;
        std::function<void()> fn;
    };
    bool Adopt(const std::shared_ptr<Tween>& t);
    void ApplyRange(double from, double to, bool callbacks, bool inclusiveStart);

    std::vector<Entry> mEntries;
    std::vector<Callback> mCallbacks;
    double mLength = 0;
    double mLastStart = 0;
};

}  // namespace lg
