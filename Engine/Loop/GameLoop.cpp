#include "Engine/Loop/GameLoop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Net/NetLibraries.h"
#include "Engine/Platform/StopSignal.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Viewport.h"
#include "Engine/RenderBackend/RenderDevice.h"
#include "Engine/Storage/JsonStoreFile.h"

namespace lg {

GameLoop::GameLoop(World& world, Platform& platform) : mWorld(world), mPlatform(platform) {
    mWorld.System<InputSystem>().SetSource(mPlatform.MakeInputSource());
    mWorld.System<Screen>().SetWindowSize(mPlatform.Size());
    RenderSystem& render = mWorld.System<RenderSystem>();
    render.SetDeviceSource([&platform] { return platform.Device(); });
    render.SetOverlay([&platform] { platform.DrawOverlay(); }, [&platform] { return platform.OverlayShown(); });
    // A window shows every frame; headless draws only for screenshots.
    render.SetDrawEveryFrame(!mPlatform.IsHeadless());
    if (!mPlatform.IsHeadless()) {
        JsonStoreFile::HoldWrites();
        mBeforeFirstShow = true;
    }
}

GameLoop::~GameLoop() {
    if (mBeforeFirstShow) JsonStoreFile::ReleaseWrites();
}

bool GameLoop::Step(float dt) {
    if (StopSignal::Received() || !mPlatform.PumpEvents()) return false;
    mWorld.System<Screen>().SetWindowSize(mPlatform.Size());
    RenderSystem& render = mWorld.System<RenderSystem>();
    if (mPlatform.TakeOutputLost()) render.Invalidate();
    mWorld.Frame(dt);
    // A still frame is neither drawn nor presented: the window shows it already.
    if (!render.DrawsEveryFrame())
        mPlatform.Present();
    else if (render.DrewThisFrame()) {
        if (const std::optional<Rect> area = render.DrawnArea())
            mPlatform.PresentArea(*area);
        else
            mPlatform.Present();
    }
    // The window's first frame is shown (or a frame without a picture ran):
    // what start-up held back off its path comes now, the stores' writes
    // and the sound device.
    if (std::exchange(mBeforeFirstShow, false)) {
        JsonStoreFile::ReleaseWrites();
        AudioDevice::OpenInBackground();
    }
    return !mWorld.QuitRequested();
}

uint64_t GameLoop::RunFrames(uint64_t frames) {
    uint64_t done = 0;
    while (done < frames) {
        ++done;
        if (!Step(kHeadlessDelta)) break;
    }
    return done;
}

bool GameLoop::RunIdleWork(double seconds) {
    NetLibraries::OnLoopIdle();
    RenderDevice* device = mWorld.System<RenderSystem>().Device();
    return device && device->IdleWork(seconds);
}

void GameLoop::RunRealTime(const std::function<bool(uint64_t)>& afterFrame) {
    for (uint64_t frame = 1; StepRealTime(); ++frame)
        if (afterFrame && !afterFrame(frame)) return;
}

bool GameLoop::StepRealTime() {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t now = SDL_GetPerformanceCounter();
    // Clamp long stalls (a dragged window, a breakpoint) to a few frames.
    // The first frame starts the clock.
    const uint64_t last = mLastCounter ? mLastCounter : now;
    const float dt = std::min(float(double(now - last) / double(frequency)), kMaxRealDelta);
    mLastCounter = now;
    if (!Step(dt)) return false;
    if (!mPaced) return true;
    const int fps = mWorld.TargetFrameRate() > 0 ? mWorld.TargetFrameRate() : 60;
    auto seconds = [frequency](uint64_t counter) { return double(counter) / double(frequency); };
    const double end = mPacer.FrameEnd(seconds(now), 1.0 / fps);
    auto left = [&] { return end - seconds(SDL_GetPerformanceCounter()); };
    if (const double spare = left() - kIdleMargin; spare > 0) RunIdleWork(spare);
    // Slept to the microsecond: whole milliseconds cut short ran the loop at
    // 61-62 frames a second instead of 60.
    if (const double wait = left(); wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    return true;
}

}  // namespace lg
