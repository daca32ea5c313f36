#pragma once
// One-shot timers (Framework Timer) that belong to a prop: a callback never
// runs once the prop is dead, and KillAll, called from the prop's OnDestroy,
// ends the timers still waiting. A quick replay destroys the level's props
// while their timers run; without this their callbacks would reach freed
// components.

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"

namespace lg {

class Timer;

class PropTimers {
public:
    explicit PropTimers(Component& owner) : mOwner(owner) {}
    PropTimers(const PropTimers&) = delete;
    PropTimers& operator=(const PropTimers&) = delete;

    /// Calls `fn` once, `seconds` later (the Timer's timing).
    void After(float seconds, std::function<void()> fn);
    /// Ends every timer still waiting; their callbacks never run.
    void KillAll();
    /// Timers still waiting.
    size_t Pending() const;

private:
    struct Entry {
        Timer* timer = nullptr;
        // Cleared when the timer ends, so a timer handed back to the pool
        // and out again to someone else is never killed from here.
        std::shared_ptr<bool> running;
    };
    Component& mOwner;
    std::vector<Entry> mEntries;
};

}  // namespace lg
