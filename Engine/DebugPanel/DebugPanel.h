#pragma once
// The debug panel over the game window (Dear ImGui on the window's SDL
// renderer): the registered DebugOptions as switches, number fields and
// buttons. The window platform attaches it when the panel is enabled,
// hands it every event first (the toggle key opens and closes it; while it
// is open, the pointer and keys it wants do not reach the game) and has it
// draw after the frame's layers, so screenshots show it too.
//
// Values are read when the panel opens and after each change, not every
// frame: a read may have effects of its own (a log line).

#include <optional>
#include <string>

#include "Engine/Core/Math.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace lg {

class DebugPanel {
public:
    /// The key that opens and closes the panel.
    static constexpr const char* kToggleKeyName = "F1";
    static constexpr const char* kTitle = "Debug options";

    /// Makes the panel's context for the window; false (one warning) when it cannot.
    static bool Attach(SDL_Window* window, SDL_Renderer* renderer);
    static void Detach();
    static bool Attached();

    /// True when the event was the panel's: the toggle key, or input the open panel takes.
    static bool HandleEvent(const SDL_Event& event);
    /// Draws the open panel into the renderer (nothing when closed or detached).
    static void Draw();

    static bool IsOpen();
    static void SetOpen(bool open);

    /// Where a control was last drawn, in window points: an option's label,
    /// or "<label> +" and "<label> -" for a number's steppers (tests).
    static std::optional<Rect> ControlRect(const std::string& name);
};

}  // namespace lg
