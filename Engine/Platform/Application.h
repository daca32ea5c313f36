#pragma once
// The application's life as the machine reports it: whether there is a
// window at all, and focus and pause changes. The window platform raises the
// events from SDL; whoever cares (the desktop native SDK, which tells the
// game's focus listener as a phone's SDK would) listens here.
// Everything runs on the main thread.

#include <functional>

namespace lg {

enum class AppEvent {
    FocusLost,    // the window lost the keyboard focus
    FocusGained,  // and got it back
    Paused,       // the system sent the application to the background
    Resumed,      // and brought it back
};

class Application {
public:
    using Listener = std::function<void(AppEvent)>;

    /// True until a window platform opens (headless runs, tests, tools).
    static bool IsHeadless();
    static void SetHeadless(bool headless);

    /// False between FocusLost (or Paused) and the next FocusGained (or Resumed).
    static bool HasFocus();

    /// Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    /// Tells every listener, in the order they were added. A listener that
    /// throws is one error line; the others still hear the event.
    static void Raise(AppEvent event);

    /// No listeners, focus on, headless (tests).
    static void ResetForTests();
};

}  // namespace lg
