#include "Engine/Render/RenderSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Render/DrawLayers.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Render/WorldRenderLayer.h"

namespace lg {

RenderSystem::RenderSystem() {
    // The systems it draws with exist before it, so that making them never
    // reorders the systems while their hooks run.
    if (World* world = World::Current()) {
        world->System<Screen>();
        world->System<DrawLayers>().Add(&world->System<WorldRenderLayer>());
    }
}

void RenderSystem::SetDevice(RenderDevice* device) {
    mDevice = device;
    mSource = nullptr;
}

void RenderSystem::SetDeviceSource(std::function<RenderDevice*()> source) {
    mSource = std::move(source);
    mDevice = nullptr;
}

RenderDevice* RenderSystem::Device() {
    if (!mDevice && mSource) mDevice = mSource();
    return mDevice;
}

void RenderSystem::Render() {
    if (!mDrawEveryFrame && mPendingScreenshot.empty()) return;
    uint64_t frame = Time::FrameCount();
    if (frame == mLastRenderedFrame) return;
    mLastRenderedFrame = frame;
    if (!DrawFrame()) return;
    if (!mPendingScreenshot.empty()) SaveCurrent(std::exchange(mPendingScreenshot, {}));
}

bool RenderSystem::DrawFrame() {
    World* world = World::Current();
    RenderDevice* device = Device();
    if (!world || !device) return false;
    // The device is what is drawn: lay out for its size.
    Screen& screen = world->System<Screen>();
    WindowSize size = device->OutputSize();
    if (size.width != screen.View().window.width || size.height != screen.View().window.height)
        screen.SetWindowSize(size);

    DrawLayers& layers = world->System<DrawLayers>();
    layers.Add(&world->System<WorldRenderLayer>());
    device->Clear(mBarColor);
    for (DrawLayer* layer : layers.Sorted()) {
        mList.Clear();
        layer->BuildDrawList(mList);
        device->Execute(mList);
    }
    mList.Clear();
    if (mOverlay) {
        device->Flush();
        mOverlay();
    }
    ++mFramesDrawn;
    return true;
}

PixelImage RenderSystem::Capture() {
    if (!DrawFrame()) return {};
    return Device()->ReadPixels();
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    if (!DrawFrame()) {
        Log::Error("Screenshot '{}' not saved: nothing to draw with", path);
        return false;
    }
    return SaveCurrent(path);
}

bool RenderSystem::SaveCurrent(const std::string& path) {
    PixelImage image = Device()->ReadPixels();
    std::string error;
    if (!image.SavePng(path, error)) {
        Log::Error("Screenshot '{}' not saved: {}", path, error);
        return false;
    }
    Log::Info("Screenshot saved to {}", path);
    return true;
}

}  // namespace lg
