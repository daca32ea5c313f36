#pragma once
// A size in pixels: of the window, or of the surface frames are drawn on
// headless. The render device, the viewport and the platform all speak it,
// so it sits below them.

namespace lg {

struct WindowSize {
    int width = 0;
    int height = 0;
};

/// The portrait design resolution the game is laid out for.
constexpr WindowSize kDesignResolution{720, 1280};

}  // namespace lg
