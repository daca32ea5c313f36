#pragma once
// Draws the frame: clears the output, then executes the draw list of every
// layer of DrawLayers (the world first, then the UI canvases) in order. A
// window draws every frame; headless draws only when a picture is asked for,
// so tests and tools that never look stay fast.

#include <functional>
#include <string>

#include "Engine/Core/Math.h"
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
    /// Drawn after every layer, straight on the output (the debug panel):
    /// screenshots show it too.
    void SetOverlay(std::function<void()> overlay) { mOverlay = std::move(overlay); }
    /// Colour outside the design area (the letterbox bars).
    void SetBarColor(Color c) { mBarColor = c; }

    /// Draws the current state now; false without a device.
    bool DrawFrame();
    /// Draws the current state and reads it back; empty without a device.
    PixelImage Capture();
    /// Draws the current state and saves it as PNG; logs and returns false on failure.
    bool SaveScreenshot(const std::string& path);
    /// Saves the frame drawn at the end of this frame (headless: drawn for it).
    void RequestScreenshot(std::string path) { mPendingScreenshot = std::move(path); }
    uint64_t FramesDrawn() const { return mFramesDrawn; }

private:
    bool SaveCurrent(const std::string& path);

    RenderDevice* mDevice = nullptr;
    std::function<RenderDevice*()> mSource;
    std::function<void()> mOverlay;
    bool mDrawEveryFrame = false;
    Color mBarColor = Color::Black();
    std::string mPendingScreenshot;
    DrawList mList;
    uint64_t mFramesDrawn = 0;
    uint64_t mLastRenderedFrame = ~uint64_t(0);
};

}  // namespace lg
