#include "Engine/Render/RenderSystem.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Render/DrawLayers.h"
#include "Engine/RenderBackend/FrameDamage.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Render/WorldRenderLayer.h"

namespace lg {
namespace {

bool AnyRenewed(const std::vector<DrawList>& lists, const std::function<bool(const DrawCommand&)>& renewed) {
    for (const DrawList& list : lists)
        for (const DrawCommand& c : list.Commands())
            if (renewed(c)) return true;
    return false;
}

}  // namespace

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

std::vector<DrawLayer*> RenderSystem::LayersFor(WindowSize size) {
    World& world = *World::Current();
    // The device is what is drawn: lay out for its size.
    Screen& screen = world.System<Screen>();
    if (size.width != screen.View().window.width || size.height != screen.View().window.height)
        screen.SetWindowSize(size);
    DrawLayers& layers = world.System<DrawLayers>();
    layers.Add(&world.System<WorldRenderLayer>());
    return layers.Sorted();
}

void RenderSystem::Render() {
    if (std::exchange(mReadyAhead, false) && !mDrawEveryFrame) QueueAhead();
    if (!mDrawEveryFrame && mPendingScreenshot.empty()) return;
    uint64_t frame = Time::FrameCount();
    if (frame == mLastRenderedFrame) return;
    mLastRenderedFrame = frame;
    if (!mPendingScreenshot.empty()) {
        if (!DrawFrame()) return;
        mDrewFrame = frame;
        mLastLists.clear();
        SaveCurrent(std::exchange(mPendingScreenshot, {}));
        return;
    }
    RenderDevice* device = Device();
    if (!World::Current() || !device) return;
    const WindowSize size = device->OutputSize();
    BuildLists(size);
    // What the output shows already need not be drawn again: nothing on a
    // still screen, only what changed on one that keeps its pixels. An
    // overlay draws over everything each frame, so then the whole frame is
    // drawn, and once it has gone the next frame is drawn whole too. A
    // command drawn with a texture made since draws other pixels: it
    // counts as changed (all of it, not only where an area crosses it).
    mDrawnAreas.reset();
    const bool overlay = OverlayActive();
    if (overlay) mLastLists.clear();
    if (!mLastLists.empty() && size.width == mLastSize.width && size.height == mLastSize.height &&
        mBarColor == mLastBar) {
        const auto renewed = [device](const DrawCommand& c) { return device->TextureRenewed(c); };
        if (!device->KeepsFrame()) {
            if (mLists == mLastLists && !AnyRenewed(mLists, renewed)) return;
        } else {
            mDrawnAreas = FrameDamage(mLastLists, mLists, size,
                                      [device](const DrawCommand& c) { return device->TextBounds(c); }, renewed);
            if (mDrawnAreas && mDrawnAreas->empty()) return;
        }
    }
    // A frame showing sprites for the first time would rasterise them all
    // at once (a screen's first showing, a level's entry): what does not fit
    // its budget is made in the idle time after it, and the window keeps
    // showing the last frame until then (a frame or two). Before the first
    // frame there is nothing to keep showing: waiting would only put off
    // the first picture, so it is drawn at once.
    if (!device->Prepare(mLists, mLastLists) && mFramesDrawn > 0) {
        mDrawnAreas.reset();
        ++mFramesHeld;
        return;
    }
    if (mDrawnAreas) {
        device->DrawAreas(mBarColor, *mDrawnAreas, mLists);
    } else {
        device->Clear(mBarColor);
        device->ExecuteAll(mLists);
    }
    if (overlay) {
        device->Flush();
        mOverlay();
    }
    ++mFramesDrawn;
    mDrewFrame = frame;
    // An overlay, or a sprite drawn from another size of it for now: the
    // next frame is drawn whole.
    if (overlay || device->DrewStandIns()) {
        mLastLists.clear();
        return;
    }
    std::swap(mLists, mLastLists);
    mLastSize = size;
    mLastBar = mBarColor;
}

std::optional<Rect> RenderSystem::DrawnArea() const {
    if (!mDrawnAreas) return std::nullopt;
    return AreasBounds(*mDrawnAreas);
}

void RenderSystem::QueueAhead() {
    if (!mDevice || !World::Current()) return;
    // mLists is scratch between frames: Render builds it anew each frame.
    BuildLists(mDevice->OutputSize());
    mDevice->ReadyAhead(mLists);
}

void RenderSystem::BuildLists(WindowSize size) {
    const std::vector<DrawLayer*> sorted = LayersFor(size);
    mLists.resize(sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i) {
        mLists[i].Clear();
        sorted[i]->BuildDrawList(mLists[i]);
    }
}

bool RenderSystem::DrawFrame() {
    RenderDevice* device = Device();
    if (!World::Current() || !device) return false;
    const std::vector<DrawLayer*> sorted = LayersFor(device->OutputSize());
    device->Clear(mBarColor);
    for (DrawLayer* layer : sorted) {
        mList.Clear();
        layer->BuildDrawList(mList);
        device->Execute(mList);
    }
    mList.Clear();
    if (OverlayActive()) {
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
