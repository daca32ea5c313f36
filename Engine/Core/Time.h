#pragma once
// Game time (scaled) and unscaled time of the current world's frame.

#include <cstdint>

namespace lg {

/// A headless frame: exactly 1/60 s of game time, so a run repeats frame for frame.
constexpr float kHeadlessFrameDelta = 1.0f / 60.0f;

struct TimeState {
    float delta = 0;          // scaled seconds of this frame (the fixed step inside fixed updates)
    float unscaledDelta = 0;  // real seconds of this frame
    double now = 0;           // scaled seconds since the world started
    double unscaledNow = 0;
    float scale = 1;
    float fixedDelta = 1.0f / 60.0f;
    uint64_t frame = 0;  // frames begun; the first frame is 1
};

/// Read-only view of the current world's time; zeros when there is no world.
class Time {
public:
    static float Delta();
    static float UnscaledDelta();
    static double Now();
    static double UnscaledNow();
    static float Scale();
    static void SetScale(float scale);
    static float FixedDelta();
    static uint64_t FrameCount();
};

}  // namespace lg
