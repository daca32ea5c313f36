/*
 * Pairs each pooled timer with a shared running flag. The list owns the flag and the timer's
 * callbacks hold it weakly, so dropping an entry also silences its callback.
 */
#include "Game/Props/Common/PropTimers.h"

#include <algorithm>

#include "Engine/Core/Handle.h"
#include "Framework/Timer/Timer.h"

namespace lg {

void PropTimers::After(float seconds, std::function<void()> fn) {
    // Entries of ended timers are dropped here, so repeated use does not grow the list.
    std::erase_if(mEntries, [](const Entry& e) { return !*e.running; });
    auto running = std::make_shared<bool>(true);
    Handle<Component> owner(&mOwner);
    std::weak_ptr<bool> weak = running;
    Timer* timer = Timer::GetTimer();
    timer->SetCallBack(std::function<void()>([owner, weak, fn = std::move(fn)] {
        auto flag = weak.lock();
        if (flag && *flag && owner.Get()) fn();
    }));
    timer->OnDestroy(std::function<void()>([weak] {
        if (auto flag = weak.lock()) *flag = false;
    }));
    timer->SetTimerSeconds(seconds);
    mEntries.push_back({timer, std::move(running)});
}

void PropTimers::KillAll() {
    // The list is emptied before any Kill, so code run by a timer's ending cannot disturb the
    // loop.
    std::vector<Entry> entries = std::move(mEntries);
    mEntries.clear();
    for (Entry& e : entries)
        if (*e.running && !e.timer->disposed()) e.timer->Kill();
}

size_t PropTimers::Pending() const {
    return size_t(std::count_if(mEntries.begin(), mEntries.end(), [](const Entry& e) { return *e.running; }));
}

}  // namespace lg
