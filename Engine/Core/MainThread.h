#pragma once
// Actions posted from any thread, run on the main thread at the start of the
// next frame, in posting order. An action that throws is one error line;
// the rest of its batch still runs.

#include <functional>

namespace lg {

class MainThread {
public:
    static void Post(std::function<void()> action);
    /// Runs what was posted before this call; actions posted while running
    /// wait for the next frame. Called by the world.
    static void Drain();
    static size_t Pending();
    static void Clear();
};

}  // namespace lg
