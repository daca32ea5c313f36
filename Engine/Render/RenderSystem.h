#pragma once
// Draws the frame: clears the output, then executes the draw list of every
// layer of DrawLayers (the world first, then the UI canvases) in order. A
// window draws every frame whose drawing changed: the layers' draw lists
// are built each frame and compared with the last frame's. A still screen
// is neither drawn nor presented; on an output that keeps its pixels (the
// software renderer) only the area that changed is redrawn and presented
// (FrameDamage.h), so an idle screen with a pulsing button costs little
// more than its update. Headless draws only when a picture is asked for, so tests and
// tools that never look stay fast.

#include <functional>
#include <optional>
#include <string>

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/WorldSystem.h"
#include "Engine/RenderBackend/DrawList.h"
#include "Engine/RenderBackend/RenderDevice.h"

namespace lg {

class RenderSystem : public WorldSystem {
public:
    RenderSystem();
    int Order() const override { return 1000; }  // after every other system's Render
    void Render() override;

    /// The device to draw with; null: nothing is drawn.
    void SetDevice(RenderDevice* device);
    /// Asked for the device when a frame is drawn (a headless device is made
    /// on first use).
    void SetDeviceSource(std::function<RenderDevice*()> source);
    RenderDevice* Device();
    void SetDrawEveryFrame(bool every) { mDrawEveryFrame = every; }
    bool DrawsEveryFrame() const { return mDrawEveryFrame; }
    /// Drawn after every layer, straight on the output (the debug panel),
    /// while `active` says so: then every frame is drawn whole, and
    /// screenshots show it too.
    void SetOverlay(std::function<void()> overlay, std::function<bool()> active) {
        mOverlay = std::move(overlay);
        mOverlayActive = std::move(active);
    }
    /// Colour outside the design area (the letterbox bars).
    void SetBarColor(Color c) { mBarColor = c; }

    /// Asks that the sprites and texts this frame draws, where they are not
    /// made yet, be queued for the device's idle time (RenderDevice::
    /// ReadyAhead), so the first frame that draws them finds them made: a
    /// level's load asks it. Done in this frame's Render, so the load itself
    /// pays nothing; a window's frame readies what it draws anyway (Prepare).
    /// Nothing without a device in use (headless that never draws).
    void ReadyAhead() { mReadyAhead = true; }
    /// Draws the current state now; false without a device.
    bool DrawFrame();
    /// Draws the current state and reads it back; empty without a device.
    PixelImage Capture();
    /// Draws the current state and saves it as PNG; logs and returns false on failure.
    bool SaveScreenshot(const std::string& path);
    /// Saves the frame drawn at the end of this frame (headless: drawn for it).
    void RequestScreenshot(std::string path) { mPendingScreenshot = std::move(path); }
    uint64_t FramesDrawn() const { return mFramesDrawn; }
    /// Frames not drawn because what they show was still being rasterised.
    uint64_t FramesHeld() const { return mFramesHeld; }
    /// Whether this frame's Render drew (a window skips unchanged frames).
    bool DrewThisFrame() const { return mDrewFrame == Time::FrameCount(); }
    /// The part of the output this frame's Render redrew (the bounds of
    /// DrawnAreas); none: all of it.
    std::optional<Rect> DrawnArea() const;
    /// The areas this frame's Render redrew, one by one; none: all of it.
    const std::optional<std::vector<Rect>>& DrawnAreas() const { return mDrawnAreas; }
    /// The output no longer shows the last frame (exposed, resized): the
    /// next frame is drawn whatever it holds.
    void Invalidate() { mLastLists.clear(); }

private:
    bool SaveCurrent(const std::string& path);
    /// The layers to draw, laid out for an output of `size`.
    std::vector<DrawLayer*> LayersFor(WindowSize size);
    /// mLists: every layer's draw commands, for an output of `size`.
    void BuildLists(WindowSize size);

    RenderDevice* mDevice = nullptr;
    std::function<RenderDevice*()> mSource;
    std::function<void()> mOverlay;
    std::function<bool()> mOverlayActive;
    bool OverlayActive() const { return mOverlay && mOverlayActive && mOverlayActive(); }
    bool mDrawEveryFrame = false;
    uint64_t mFramesHeld = 0;
    bool mReadyAhead = false;
    void QueueAhead();
    Color mBarColor = Color::Black();
    std::string mPendingScreenshot;
    DrawList mList;
    // Every-frame drawing: this frame's lists and the last drawn frame's.
    std::vector<DrawList> mLists, mLastLists;
    WindowSize mLastSize;
    Color mLastBar;
    std::optional<std::vector<Rect>> mDrawnAreas;
    uint64_t mDrewFrame = ~uint64_t(0);
    uint64_t mFramesDrawn = 0;
    uint64_t mLastRenderedFrame = ~uint64_t(0);
};

}  // namespace lg
