/*
 * Keeps the focus state and its listeners in one static object made at first use. Change stores
 * the new state before calling anyone, so a listener that asks Focused gets the new value. Nothing
 * here locks, so calls must not overlap across threads.
 */
#include "Engine/Platform/ApplicationFocus.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace lg {
namespace {

struct Listener {
    ApplicationFocus::ListenerId id;
    std::function<void(bool)> call;
};

struct State {
    bool focused = true;
    ApplicationFocus::ListenerId next = 1;
    std::vector<Listener> listeners;
};

State& Get() {
    static State state;
    return state;
}

}  // namespace

bool ApplicationFocus::Focused() { return Get().focused; }

void ApplicationFocus::Change(bool focused) {
    State& s = Get();
    if (s.focused == focused) return;
    s.focused = focused;
    // By id, so a listener that unlistens another is honoured at once.
    std::vector<ListenerId> ids;
    // A listener added during the calls is not among these ids and first hears the next change.
    for (const Listener& l : s.listeners) ids.push_back(l.id);
    for (ListenerId id : ids) {
        auto it = std::find_if(s.listeners.begin(), s.listeners.end(), [id](const Listener& l) { return l.id == id; });
        if (it == s.listeners.end()) continue;
        // The copy also survives a listener that adds another, which may make the vector move its
        // elements.
        std::function<void(bool)> call = it->call;  // a copy: it may unlisten itself
        call(focused);
    }
}

ApplicationFocus::ListenerId ApplicationFocus::Listen(std::function<void(bool)> listener) {
    State& s = Get();
    // Ids count up from 1 and are not reused, so an old id cannot remove a newer listener.
    ListenerId id = s.next++;
    s.listeners.push_back({id, std::move(listener)});
    return id;
}

void ApplicationFocus::Unlisten(ListenerId id) {
    std::erase_if(Get().listeners, [id](const Listener& l) { return l.id == id; });
}

}  // namespace lg
