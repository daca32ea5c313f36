#pragma once
// Routines: functions that wait for frames or seconds, written as C++20
// coroutines. A routine is hosted by a component and resumed by the world
// once per frame, after the components' updates.
//
//   Routine Blink(SceneObject* o) {
//       for (int i = 0; i < 3; ++i) {
//           o->SetActive(!o->ActiveSelf());
//           co_await WaitSeconds{0.2f};
//       }
//   }
//   RoutineId id = StartRoutine(Blink(target));
//
// Take parameters by value: a routine outlives the call that made it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace lg {

using RoutineId = uint64_t;  // 0 is no routine

/// Resume in the next frame.
struct NextFrame {};
/// Resume after `count` frames; 0 does not wait.
struct WaitFrames {
    int count = 1;
};
/// Resume once `seconds` of game (scaled) time have passed; 0 or less resumes
/// in the next frame.
struct WaitSeconds {
    float seconds = 0;
};
/// As WaitSeconds, in unscaled time.
struct WaitSecondsUnscaled {
    float seconds = 0;
};
/// Resume in the first later frame in which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
};

/// What a suspended routine waits for; read by the world's scheduler.
struct RoutineWait {
    enum class Kind : uint8_t { Frames, Seconds, UnscaledSeconds, Until };
    Kind kind = Kind::Frames;
    int frames = 1;
    float seconds = 0;
    double until = 0;    // target time, set by the scheduler when it sees the wait
    bool armed = false;  // `until` has been set
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) {
            wait = RoutineWait{};
            return {};
        }
        struct MaybeSuspend {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        MaybeSuspend await_transform(WaitFrames w) {
            wait = RoutineWait{};
            wait.frames = w.count;
            return {w.count <= 0};
        }
        std::suspend_always await_transform(WaitSeconds w) {
            wait = RoutineWait{};
            wait.kind = RoutineWait::Kind::Seconds;
            wait.seconds = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitSecondsUnscaled w) {
            wait = RoutineWait{};
            wait.kind = RoutineWait::Kind::UnscaledSeconds;
            wait.seconds = w.seconds;
            return {};
        }
        MaybeSuspend await_transform(WaitUntil w) {
            wait = RoutineWait{};
            wait.kind = RoutineWait::Kind::Until;
            bool ready = !w.predicate || w.predicate();
            wait.predicate = std::move(w.predicate);
            return {ready};
        }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(HandleType h) : mHandle(h) {}
    Routine(Routine&& o) noexcept : mHandle(std::exchange(o.mHandle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            mHandle = std::exchange(o.mHandle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return bool(mHandle); }
    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    HandleType Release() { return std::exchange(mHandle, {}); }

private:
    void Reset() {
        if (mHandle) mHandle.destroy();
        mHandle = {};
    }
    HandleType mHandle;
};

}  // namespace lg
