#pragma once
// Pooled one-shot timers for plain objects and components: wait a number of
// seconds of game time, or a number of frames, then call back once. A
// finished timer goes back to the pool and is handed out again.
//
//   Timer::Creator(0.5f, [this] { mFSM.ChangeState(target); });
//
// A timer started for a component or scene object names it as its owner;
// once the owner is destroyed the timer stops without calling anything, so
// a level replayed while its props wait never calls back into a dead prop:
//
//   Timer::Creator(0.5f, [this] { Solidify(); })->SetOwner(this);
//
// In frames: the callback of Creator(t, f) runs one frame plus t seconds
// after the call; after SetTimerFrames(n, ...) it runs 1 + n frames after
// the call, and the timer is free one frame later.

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Framework/Timer/TimerCallBack.h"

namespace lg {

class Timer {
public:
    static Timer* Creator(float time, TimerCallBack timerCallback);
    /// The first free timer of the pool, or a new one.
    static Timer* GetTimer();

    Timer* SetCallBack(TimerCallBack callBack);
    Timer* OnStart(TimerCallBack start);
    Timer* OnAwake(TimerCallBack awake);
    Timer* OnDestroy(TimerCallBack destroy);
    /// Ties the timer to `owner`: when it is dead by the time a hook or the
    /// callback is due, the timer is freed and calls nothing more.
    Timer* SetOwner(const Object* owner);

    /// Arms a wait of `time` seconds; `created` runs at once.
    void SetTimerSeconds(float time, TimerCallBack created = {});
    /// Arms a wait of `frames` frames; `created` runs at once.
    void SetTimerFrames(uint16_t frames, TimerCallBack created = {});
    /// Starts the armed wait now.
    Timer* Enabled();
    /// Whether the wait starts by itself after the creation frame.
    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled) { mEnabled = enabled; }

    /// Stops the timer for good and frees it; returns null.
    Timer* Kill();
    /// Clears the hooks and the routine, nothing else.
    void Reset();
    /// The timer, or null while it is free in the pool.
    Timer* myself() { return mDisposed ? nullptr : this; }
    bool disposed() const { return mDisposed; }
    int id() const { return mId; }

    static const std::vector<std::unique_ptr<Timer>>& Pool();

private:
    Timer() = default;
    Routine CreationRoutine(uint32_t generation);
    Routine SecondsRoutine(float time, uint32_t generation);
    Routine FramesRoutine(uint16_t frames, uint32_t generation);
    void Arm(Routine wait, TimerCallBack created);
    /// True (and the timer freed, silently) when its owner has died.
    bool DropIfOwnerGone();
    /// Frees every timer; the world calls it when it shuts down.
    static void ReleaseAll();

    TimerCallBack callBack;
    TimerCallBack onCreated;
    TimerCallBack onAwake;
    TimerCallBack onStart;
    TimerCallBack onDestroy;
    std::shared_ptr<LifeBlock> mOwner;  // set by SetOwner
    Routine enumerator;               // the wait made by the last SetTimer, not yet started
    RoutineId mRunning = 0;           // the started wait
    RoutineId mCreation = 0;          // the creation step
    // Bumped by Kill: a step of an earlier use sees the change and ends, so a
    // timer killed and handed out again in one frame never starts twice.
    uint32_t mGeneration = 0;
    bool mDisposed = false;
    bool mEnabled = true;
    int mId = 0;
};

}  // namespace lg
