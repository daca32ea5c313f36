/*
 * Runs each timer as two routines on the IEnumeratorCenter host. Arming starts a creation step,
 * which waits a frame and, if the timer is enabled, starts the wait; the wait calls back and ends
 * in Kill, which frees the timer for reuse. Each routine carries the generation it was made with
 * and compares it after waiting, so one left from an earlier use ends quietly. Timers are never
 * removed from the pool, so a kept pointer may later refer to another use.
 */
#include "Framework/Timer/Timer.h"

#include "Engine/Core/World.h"
#include "Framework/Timer/IEnumeratorCenter.h"

namespace lg {
namespace {

std::vector<std::unique_ptr<Timer>>& TimersPool() {
    static std::vector<std::unique_ptr<Timer>> pool;
    return pool;
}

}  // namespace

const std::vector<std::unique_ptr<Timer>>& Timer::Pool() { return TimersPool(); }

Timer* Timer::Creator(float time, TimerCallBack timerCallback) {
    Timer* timer = GetTimer();
    timer->SetCallBack(std::move(timerCallback));
    timer->SetTimerSeconds(time);
    return timer->myself();
}

Timer* Timer::GetTimer() {
    // The static initializer runs once, so the shutdown hook is added a single time.
    static const bool hooked = [] {
        World::AddShutdownHook(&Timer::ReleaseAll);
        return true;
    }();
    (void)hooked;
    auto& pool = TimersPool();
    for (auto& t : pool)
        if (t->mDisposed) {
            t->mEnabled = true;  // a reused timer starts like a new one
            return t.get();
        }
    auto timer = std::unique_ptr<Timer>(new Timer());
    timer->mId = int(pool.size());
    pool.push_back(std::move(timer));
    return pool.back().get();
}

Timer* Timer::SetCallBack(TimerCallBack cb) {
    // Callbacks add up until Reset clears them; setting a second one does not replace the first.
    callBack += cb;
    return this;
}
Timer* Timer::OnStart(TimerCallBack start) {
    onStart += start;
    return this;
}
Timer* Timer::OnAwake(TimerCallBack awake) {
    onAwake += awake;
    return this;
}
Timer* Timer::OnDestroy(TimerCallBack destroy) {
    onDestroy += destroy;
    return this;
}

Timer* Timer::SetOwner(const Object* owner) {
    // Holds the owner's life block, not the owner, so the timer doesn't keep it alive.
    mOwner = owner ? owner->Life() : nullptr;
    return this;
}

bool Timer::DropIfOwnerGone() {
    if (!mOwner || mOwner->object) return false;
    Reset();  // no hook of a dead owner runs, onDestroy included
    Kill();
    return true;
}

void Timer::SetTimerSeconds(float time, TimerCallBack created) {
    mDisposed = false;
    Arm(SecondsRoutine(time, mGeneration), std::move(created));
}

void Timer::SetTimerFrames(uint16_t frames, TimerCallBack created) {
    mDisposed = false;
    Arm(FramesRoutine(frames, mGeneration), std::move(created));
}

void Timer::Arm(Routine wait, TimerCallBack created) {
    onCreated += created;
    // Stored before the creation step starts, since that step runs the created hook at once and
    // the hook may call Enabled. Stopping the previous step leaves only the latest arming to start
    // by itself.
    enumerator = std::move(wait);
    IEnumeratorCenter::StopCoroutineTask(mCreation);
    mCreation = IEnumeratorCenter::StartCoroutineTask(CreationRoutine(mGeneration));
}

Routine Timer::CreationRoutine(uint32_t generation) {
    if (onCreated) onCreated();
    co_await NextFrame{};
    if (generation != mGeneration || mDisposed) co_return;  // killed meanwhile
    if (DropIfOwnerGone()) co_return;
    if (mEnabled) Enabled();
}

Timer* Timer::Enabled() {
    mEnabled = true;
    if (onAwake) onAwake();
    // The awake hook may have killed the timer; Reset then left an empty routine and nothing
    // starts.
    if (enumerator) mRunning = IEnumeratorCenter::StartCoroutineTask(std::move(enumerator));
    return this;
}

Routine Timer::SecondsRoutine(float time, uint32_t generation) {
    if (onStart) onStart();
    co_await WaitSeconds{time};
    if (generation != mGeneration) co_return;
    if (DropIfOwnerGone()) co_return;
    if (callBack) callBack();
    if (generation == mGeneration) Kill();  // unless the callback already reused it
}

Routine Timer::FramesRoutine(uint16_t frames, uint32_t generation) {
    if (onStart) onStart();
    // With 0 frames the loop is skipped and the callback comes as soon as the wait starts.
    for (int remaining = frames; remaining > 0; --remaining) co_await NextFrame{};
    if (generation != mGeneration) co_return;
    if (DropIfOwnerGone()) co_return;
    if (callBack) callBack();
    co_await NextFrame{};
    if (generation == mGeneration) Kill();
}

Timer* Timer::Kill() {
    // Bumped first, so any routine still holding the old number ends at its next check.
    ++mGeneration;
    IEnumeratorCenter::StopCoroutineTask(mRunning);
    IEnumeratorCenter::StopCoroutineTask(mCreation);
    mRunning = 0;
    mCreation = 0;
    // Taken out before Reset would clear it. While it runs the timer is not yet marked free, so a
    // timer requested inside the hook is a different one.
    TimerCallBack destroy = std::move(onDestroy);
    Reset();
    if (destroy) destroy();
    mDisposed = true;
    return nullptr;
}

void Timer::Reset() {
    callBack.Clear();
    onCreated.Clear();
    onAwake.Clear();
    onStart.Clear();
    onDestroy.Clear();
    mOwner.reset();
    enumerator = Routine();
}

// Calls no destroy hook. The timers stay in the pool, marked free and enabled, ready for the next
// world.
void Timer::ReleaseAll() {
    for (auto& t : TimersPool()) {
        ++t->mGeneration;
        t->Reset();
        t->mRunning = 0;
        t->mCreation = 0;
        t->mDisposed = true;
        t->mEnabled = true;
    }
}

}  // namespace lg
