#include "Framework/Util/UnbiasedTime.h"

#include "Engine/Core/Handle.h"
#include "Engine/Core/World.h"
#include "Framework/Util/CommonConst.h"

namespace lg {
namespace {

Handle<UnbiasedTime> gInstance;
UnbiasedTime::DeviceClock gDeviceClock;

}  // namespace

UnbiasedTime* UnbiasedTime::Ins() {
    if (UnbiasedTime* existing = gInstance.Get()) return existing;
    World* world = World::Current();
    if (!world) return nullptr;
    SceneObject* object = SceneObject::Create(CommonConst::kUnbiasedTimeObjectName);
    world->KeepAcrossScenes(object);
    gInstance = object->AddComponent<UnbiasedTime>();
    return gInstance.Get();
}

DateTime UnbiasedTime::NowWithOffset(int64_t offsetSeconds) {
    using namespace std::chrono;
    // The device clock counts UTC, so its zone never enters: going through
    // the local wall clock and back would only add the daylight-saving
    // hour that local time cannot tell apart.
    system_clock::time_point device = gDeviceClock ? gDeviceClock() : system_clock::now();
    Ticks utc = duration_cast<Ticks>(device.time_since_epoch()) - seconds(offsetSeconds);
    return DateTime(utc + hours(CommonConst::kClockUtcOffsetHours));
}

void UnbiasedTime::SetDeviceClock(DeviceClock clock) { gDeviceClock = std::move(clock); }

}  // namespace lg
