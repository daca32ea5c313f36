#pragma once
// What the frame loop needs of the machine: events, input, drawing and
// presenting a frame. The window platform runs on SDL2; the headless one needs no display.
// Game code never sees SDL.

#include <memory>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Input/InputSource.h"
#include "Engine/RenderBackend/WindowSize.h"

namespace lg {

class RenderDevice;

class Platform {
public:
    virtual ~Platform() = default;
    virtual bool IsHeadless() const = 0;
    /// Handles pending events; false once the user asked to quit.
    virtual bool PumpEvents() = 0;
    /// Shows the frame that was drawn.
    virtual void Present() = 0;
    /// Shows the frame of which only `area` (pixels) was drawn anew.
    virtual void PresentArea(const Rect& /*area*/) { Present(); }
    /// Whether what is shown was lost since the last call (the window was
    /// exposed, resized or shown again): the next frame must be drawn even
    /// when nothing in it changed.
    virtual bool TakeOutputLost() { return false; }
    /// Output size in pixels.
    virtual WindowSize Size() const = 0;
    /// The input this platform feeds to the world.
    virtual std::shared_ptr<InputSource> MakeInputSource() = 0;
    /// What frames are drawn with: the window's renderer, or headless a
    /// software surface of Size(), made on first use. Null when none can be made.
    virtual RenderDevice* Device() = 0;
    /// Drawn on the output after the frame's layers while OverlayShown (the
    /// window's debug panel).
    virtual void DrawOverlay() {}
    virtual bool OverlayShown() const { return false; }
};

/// Opens the game window; null with a message in `error` when there is no
/// display or SDL cannot start.
std::unique_ptr<Platform> CreateWindowPlatform(const std::string& title, std::string& error);
/// No display needed; input comes from a script.
std::unique_ptr<Platform> CreateHeadlessPlatform(WindowSize size = kDesignResolution);

}  // namespace lg
