#pragma once
// What executes draw lists: the window's renderer, or a software surface
// when headless. Game code sees only this interface; the SDL forms live in
// SdlRenderDevice.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/RenderBackend/DrawList.h"
#include "Engine/RenderBackend/WindowSize.h"

namespace lg {

/// Pixels read back from a device: RGBA, 8 bits each, rows top to bottom.
/// (Not the UI toolkit's Image: one name for two types would break the
/// one-definition rule.)
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    /// The pixel at (x, y); transparent black outside the image.
    Color At(int x, int y) const;
    /// Writes a PNG file; false with a message in `error` on failure.
    bool SavePng(const std::string& path, std::string& error) const;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    /// Size of the output in pixels.
    virtual WindowSize OutputSize() const = 0;
    /// Starts a frame: the whole output in one colour, no clip.
    virtual void Clear(Color color) = 0;
    /// Whether the output keeps what was drawn from one frame to the next,
    /// so that a frame may redraw only part of it (ClearArea).
    virtual bool KeepsFrame() const { return false; }
    /// Starts a frame that redraws only `area` (pixels): it is filled with
    /// `color` and nothing is drawn outside it. Without KeepsFrame, Clear.
    virtual void ClearArea(Color color, const Rect& /*area*/) { Clear(color); }
    /// A frame that redraws each of `areas` (pixels), as a frame started by
    /// ClearArea would, one after the other: changes that lie apart (coins
    /// flying off a panel, a button pulsing below them) without what lies
    /// between them. Without KeepsFrame, the whole frame.
    virtual void DrawAreas(Color color, const std::vector<Rect>& areas, const std::vector<DrawList>& lists) {
        for (const Rect& area : areas) {
            ClearArea(color, area);
            ExecuteAll(lists);
            if (!KeepsFrame()) return;
        }
    }
    /// Draws the commands in order; clips left open at the end are closed.
    virtual void Execute(const DrawList& list) = 0;
    /// Executes a frame's lists in order. A device may skip what a later
    /// list paints over entirely.
    virtual void ExecuteAll(const std::vector<DrawList>& lists) {
        for (const DrawList& list : lists) Execute(list);
    }
    /// What has been drawn since the last Clear.
    virtual PixelImage ReadPixels() = 0;
    /// Work that can wait for the frame loop's idle time (sharper rasters
    /// of sprites held at one size), for up to `seconds`; true while more
    /// is waiting.
    virtual bool IdleWork(double /*seconds*/) { return false; }
    /// Starts a frame that draws `lists`, before its Clear: readies what
    /// they draw (sprites seen for the first time are rasterised) within a
    /// small budget of the frame; false when some of it waits for idle
    /// time with nothing to stand in for it, and the frame had better not
    /// be drawn yet. Commands the same as in `drawn` (the last frame drawn;
    /// may be empty) are ready already.
    virtual bool Prepare(const std::vector<DrawList>& /*lists*/, const std::vector<DrawList>& /*drawn*/) {
        return true;
    }
    /// Whether the frame drawn last drew a sprite from another size of it
    /// while its own waited for idle time (see Prepare): the next frame
    /// draws it again, even when nothing in it changed.
    virtual bool DrewStandIns() const { return false; }
    /// Whether `c`, the same command as in the frame drawn last, draws other
    /// pixels now: its texture was made anew since (a sprite's own raster,
    /// made in idle time, in place of the bucket it was drawn from; a
    /// dynamic texture's pixels applied again).
    virtual bool TextureRenewed(const DrawCommand& /*c*/) { return false; }
    /// Queues what `lists` draw that is not made yet (sprites, texts) for
    /// the idle time (IdleWork), so the frame that first draws them makes
    /// nothing: a level's load lists its sprites this way, and the frames
    /// that follow it rasterise them while they wait for their time.
    virtual void ReadyAhead(const std::vector<DrawList>& /*lists*/) {}
    /// The pixels a text command paints (its rendered text placed in its
    /// box; an empty rect: nothing), so a changed text redraws only there;
    /// none when unknown.
    virtual std::optional<Rect> TextBounds(const DrawCommand& /*text*/) { return std::nullopt; }
    /// Puts everything drawn so far on the output, so others may draw over it.
    virtual void Flush() {}
};

/// A device drawing into a software surface of `size`, needing no display.
std::unique_ptr<RenderDevice> CreateSoftwareRenderDevice(WindowSize size);

}  // namespace lg
