#pragma once
// Whether the application has the user's focus, and the moments it gains or
// loses it: the window's keyboard focus on the desktop, going to the
// background and back on a phone. The window platform reports changes
// through the main-thread queue, so listeners run on the main thread at the
// start of a frame; tests call Change directly.

#include <cstdint>
#include <functional>

namespace lg {

class ApplicationFocus {
public:
    using ListenerId = uint64_t;

    static bool Focused();
    /// Records a change and tells every listener (in the order they came);
    /// the same state again tells nobody.
    static void Change(bool focused);

    /// `listener` hears every change until Unlisten; a listener may unlisten
    /// (itself or another) while being told.
    static ListenerId Listen(std::function<void(bool focused)> listener);
    static void Unlisten(ListenerId id);
};

}  // namespace lg
