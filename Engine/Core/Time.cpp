/*
 * Answers every time query from the current world's state, and falls back to a fixed state when
 * there is none.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/World.h"

namespace lg {
namespace {
const TimeState& State() {
    // Without a world the scale is still 1 and the fixed step 1/60; the rest is zero.
    static const TimeState kNone{0, 0, 0, 0, 1, 1.0f / 60.0f, 0};
    World* w = World::Current();
    return w ? w->GetTime() : kNone;
}
}  // namespace

float Time::Delta() { return State().delta; }
float Time::UnscaledDelta() { return State().unscaledDelta; }
double Time::Now() { return State().now; }
double Time::UnscaledNow() { return State().unscaledNow; }
float Time::Scale() { return State().scale; }
void Time::SetScale(float scale) {
    if (World* w = World::Current()) w->SetTimeScale(scale);
}
float Time::FixedDelta() { return State().fixedDelta; }
uint64_t Time::FrameCount() { return State().frame; }

}  // namespace lg
