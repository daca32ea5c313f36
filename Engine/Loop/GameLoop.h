#pragma once
// The frame loop, the same for the window and headless: pump events, run
// one world frame (which draws through the platform's device), present. Headless frames are exactly 1/60 s of game time.

#include <cstdint>
#include <functional>

#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Loop/FramePacer.h"
#include "Engine/Platform/Platform.h"

namespace lg {

class GameLoop {
public:
    static constexpr float kHeadlessDelta = kHeadlessFrameDelta;
    /// The longest frame real time counts, so a stall does not jump the game ahead.
    static constexpr float kMaxRealDelta = 0.1f;

    /// With a window, the stores' writes (preferences, save) wait until its
    /// first frame is presented (JsonStoreFile::HoldWrites): the start-up's
    /// synced writes then do not hold the first picture back.
    GameLoop(World& world, Platform& platform);
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    /// One frame of `dt` seconds; false once the platform or the game asked
    /// to quit, or a stop signal came (StopSignal), when no frame runs.
    bool Step(float dt);
    /// Headless: `frames` frames at 1/60 s (stops early on quit). Returns frames run.
    uint64_t RunFrames(uint64_t frames);
    /// Window: real time, paced to the world's target frame rate, until
    /// quit; `afterFrame` runs after each frame with its number (from 1)
    /// and may stop the loop by returning false.
    void RunRealTime(const std::function<bool(uint64_t)>& afterFrame = {});
    /// Whether real-time frames wait out the rest of their budget (on by
    /// default); off, they run back to back, still in real time.
    void SetPaced(bool paced) { mPaced = paced; }
    /// One frame of RunRealTime: the time since the last one (none for the
    /// first), then a wait for the rest of the frame's budget. False once
    /// asked to quit.
    bool StepRealTime();
    /// Work that waits for idle time (the device's; the network libraries'
    /// load starts here), for up to `seconds`:
    /// real-time frames give it what is left of their budget, less a margin.
    /// True while more is waiting.
    bool RunIdleWork(double seconds);
    /// What a paced frame keeps free of idle work, so that a piece of it
    /// that takes longer than planned does not delay the next frame.
    static constexpr double kIdleMargin = 0.004;

private:
    World& mWorld;
    Platform& mPlatform;
    uint64_t mLastCounter = 0;  // when the last real-time frame began; 0 before the first
    bool mPaced = true;
    FramePacer mPacer;
    /// A window before its first present: the stores' writes are held and
    /// the sound device is not asked for yet.
    bool mBeforeFirstShow = false;
};

}  // namespace lg
