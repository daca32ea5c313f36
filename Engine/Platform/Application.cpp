#include "Engine/Platform/Application.h"

#include <exception>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"

namespace lg {
namespace {

struct Entry {
    int id;
    Application::Listener listener;
};

struct AppState {
    bool headless = true;
    bool focused = true;
    int nextId = 1;
    std::vector<Entry> listeners;
};

AppState& State() {
    static AppState state;
    return state;
}

const char* Name(AppEvent event) {
    switch (event) {
        case AppEvent::FocusLost: return "focus lost";
        case AppEvent::FocusGained: return "focus gained";
        case AppEvent::Paused: return "paused";
        case AppEvent::Resumed: return "resumed";
    }
    return "?";
}

}  // namespace

bool Application::IsHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }
bool Application::HasFocus() { return State().focused; }

int Application::AddListener(Listener listener) {
    AppState& s = State();
    s.listeners.push_back({s.nextId, std::move(listener)});
    return s.nextId++;
}

void Application::RemoveListener(int id) {
    std::erase_if(State().listeners, [id](const Entry& e) { return e.id == id; });
}

void Application::Raise(AppEvent event) {
    AppState& s = State();
    s.focused = event == AppEvent::FocusGained || event == AppEvent::Resumed;
    Log::Debug("Application: {}", Name(event));
    // A copy: a listener may add or remove listeners while it runs.
    std::vector<Entry> listeners = s.listeners;
    for (Entry& e : listeners) {
        if (!e.listener) continue;
        try {
            e.listener(event);
        } catch (const std::exception& ex) {
            Log::Error("Application: a listener of '{}' failed: {}", Name(event), ex.what());
        } catch (...) {
            Log::Error("Application: a listener of '{}' failed", Name(event));
        }
    }
}

void Application::ResetForTests() { State() = AppState{}; }

}  // namespace lg
