/*
 * Turns frame time into positions on a timeline and shows them. Advance uses up the delay and
 * hands the rest to Goto, which splits the move into cycles and calls Render for each. A Tweener's
 * Render applies one eased value, while a Sequence's Render places its children through
 * GotoInSequence and then runs the callbacks it passed. Children are driven only by their
 * sequence, so they neither run down a delay of their own nor die on completing, and can be played
 * again in the next loop.
 */
#include "Engine/Tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"

namespace lg {
namespace {
// Frame times add up with rounding; a tween this close to its end has ended.
constexpr double kSlack = 1e-5;
}  // namespace

bool Tween::IsAlive() const {
    if (mKilled) return false;
    if (mTargetId && !mTarget) return false;
    if (mHasOwner && !mOwner) return false;
    return true;
}

void Tween::Advance(float dt) {
    if (mKilled || mPaused) return;
    if (!IsAlive()) {
        mKilled = true;  // its target or owner is gone: nothing more is called
        return;
    }
    // Armed at the first advance, not on creation, so a delay set later in the handle's chain
    // still counts.
    if (mDelayLeft < 0) mDelayLeft = mDelay;
    double step = dt;
    if (mDelayLeft > 0) {
        mDelayLeft -= step;
        if (mDelayLeft > kSlack) return;
        // Time left over from the delay is played at once: with 0.04 s to wait and a step of 0.1
        // s, the tween starts 0.06 s in.
        step = std::max(-mDelayLeft, 0.0);
        mDelayLeft = 0;
    }
    Goto(mElapsed + step);
}

void Tween::GotoInSequence(double local) {
    if (!IsAlive()) return;
    if (local < mDelay) {
        // Going back into the delay shows the start position, but a tween that never started is
        // left alone, as Goto would capture its start value too early.
        if (mStarted) Goto(0);
        return;
    }
    Goto(local - mDelay);
}

void Tween::Goto(double elapsed) {
    bool first = !mStarted;
    if (first) {
        mStarted = true;
        Capture();
    }
    const double cycle = CycleDuration();
    const bool finite = mLoops >= 0;
    const double total = Total();
    if (finite && elapsed >= total - kSlack) elapsed = total;
    if (elapsed < 0) elapsed = 0;

    if (cycle <= 0) {
        Render(0, 0, first);
    } else {
        auto cycleOf = [&](double e) {
            int c = int(std::floor(e / cycle + 1e-9));
            // Caps the index so that the very end belongs to the last cycle. With three cycles of
            // 1 s, 3.0 is position 1 of cycle 2, not position 0 of a fourth.
            if (finite) c = std::min(c, std::max(mLoops, 1) - 1);
            return c;
        };
        int prevCycle = cycleOf(mElapsed), newCycle = cycleOf(elapsed);
        double prevPos = mElapsed - prevCycle * cycle, newPos = elapsed - newCycle * cycle;
        if (elapsed < mElapsed) {
            // Only sequences move tweens backwards, within one cycle.
            prevCycle = newCycle;
            prevPos = std::clamp(mElapsed - newCycle * cycle, 0.0, cycle);
        }
        // Plays each cycle touched, so a long frame skips none. With cycles of 1 s, going from 0.9
        // to 2.2 renders 0.9 to 1, 0 to 1 and 0 to 0.2.
        for (int c = prevCycle; c <= newCycle; ++c) {
            double a = c == prevCycle ? prevPos : 0.0;
            double b = c == newCycle ? newPos : cycle;
            bool fresh = first || c != prevCycle;
            bool backward = mLoopType == LoopType::Yoyo && (c % 2) == 1;
            if (c != prevCycle && mLoopType == LoopType::Restart) Rewind();
            Render(backward ? cycle - a : a, backward ? cycle - b : b, fresh);
        }
    }
    mElapsed = elapsed;
    if (mOnUpdate) mOnUpdate();
    if (finite && elapsed >= total) {
        if (!mCompleted) {
            mCompleted = true;
            if (mOnComplete) mOnComplete();
            // OnComplete may already have killed the tween; the test keeps OnKill from running
            // twice.
            if (!mInSequence && !mKilled) {
                mKilled = true;
                if (mOnKill) mOnKill();
            }
        }
    } else {
        // Moving back from the end clears the flag, so OnComplete runs again when a looping
        // sequence replays this tween.
        mCompleted = false;
    }
}

void Tween::Kill(bool complete) {
    if (mKilled) return;
    if (mInSequence) {
        Log::Warn("Tween: a tween inside a sequence ends with its sequence");
        return;
    }
    if (complete && IsAlive()) {
        if (mLoops >= 0) {
            Goto(Total());
            // Goto normally kills a finite tween on completion and has then called OnKill itself.
            if (mKilled) return;
        } else {
            // An endless tween completes at the end of its first cycle.
            if (!mStarted) {
                mStarted = true;
                Capture();
            }
            Render(0, CycleDuration(), !mStarted);
            if (mOnComplete) mOnComplete();
        }
    }
    // Set before the callback, so a Kill from inside OnKill returns at once.
    mKilled = true;
    if (mOnKill) mOnKill();
}

void Tweener::Render(double, double to, bool) {
    // A tween without duration shows its end value straight away.
    float u = mDuration > 0 ? Evaluate(mEase, float(to / mDuration)) : 1.0f;
    if (mApply) mApply(u);
}

// ---------------------------------------------------------------- sequence

bool Sequence::Adopt(const std::shared_ptr<Tween>& t) {
    if (!t || t.get() == this) return false;
    if (mStarted || t->mStarted || t->mInSequence) {
        Log::Warn("Sequence: a tween can join a sequence only before either has started");
        return false;
    }
    t->mInSequence = true;
    return true;
}

void Sequence::Append(std::shared_ptr<Tween> t) {
    if (!Adopt(t)) return;
    mLastStart = mLength;
    // The span is added as it is now; a delay, duration or loop count changed on the child
    // afterwards does not move later entries.
    mLength += t->Span();
    mEntries.push_back({std::move(t), mLastStart});
}

void Sequence::Join(std::shared_ptr<Tween> t) {
    if (!Adopt(t)) return;
    mLength = std::max(mLength, mLastStart + t->Span());
    mEntries.push_back({std::move(t), mLastStart});
}

void Sequence::Insert(double at, std::shared_ptr<Tween> t) {
    if (!Adopt(t)) return;
    mLength = std::max(mLength, at + t->Span());
    mEntries.push_back({std::move(t), at});
}

void Sequence::PrependInterval(double seconds) {
    for (auto& e : mEntries) e.start += seconds;
    for (auto& c : mCallbacks) c.at += seconds;
    mLastStart += seconds;
    mLength += seconds;
}

void Sequence::InsertCallback(double at, std::function<void()> fn) {
    mCallbacks.push_back({at, std::move(fn)});
    mLength = std::max(mLength, at);
}

void Sequence::ApplyRange(double from, double to, bool callbacks, bool inclusiveStart) {
    const bool forward = to >= from;
    const double lo = std::min(from, to), hi = std::max(from, to);
    auto visit = [&](Entry& e) {
        Tween& t = *e.tween;
        double end = e.start + t.Span();
        if (end < lo || e.start > hi) return;
        // Placing an unstarted child would make it capture its start value during a rewind.
        if (!forward && !t.IsStarted()) return;
        // The clamp finishes children that the step jumps over: one at 1 s lasting 0.5 s, passed
        // by a step from 0.8 to 2, is placed at 0.5.
        t.GotoInSequence(std::clamp(to - e.start, 0.0, t.Span()));
    };
    // Later entries are shown after earlier ones going forward, before them going back.
    if (forward)
        for (auto& e : mEntries) visit(e);
    else
        for (auto it = mEntries.rbegin(); it != mEntries.rend(); ++it) visit(*it);
    if (!callbacks || !forward) return;
    const auto pending = mCallbacks;  // a callback may kill the sequence
    for (const auto& c : pending)
        if ((c.at > from && c.at <= to) || (inclusiveStart && std::fabs(c.at - from) <= kSlack)) {
            if (mKilled) return;
            c.fn();
        }
}

void Sequence::Render(double from, double to, bool inclusiveStart) {
    ApplyRange(from, to, true, inclusiveStart);
}

void Sequence::Rewind() { ApplyRange(mLength, 0, false, false); }

}  // namespace lg
