#pragma once
// The clock of UTC+8, whatever the device's time zone. A component on its
// own object, made on first use and kept across scene changes.

#include <chrono>
#include <cstdint>
#include <functional>

#include "Engine/Core/Component.h"
#include "Framework/Util/DateTime.h"

namespace lg {

class UnbiasedTime : public Component {
public:
    using DeviceClock = std::function<std::chrono::system_clock::time_point()>;

    /// The instance; made (object, component, kept across scenes) when
    /// there is none or it was destroyed. Null without a world.
    static UnbiasedTime* Ins();

    /// The current date-time on the UTC+8 wall clock.
    DateTime Now() const { return NowWithOffset(timeOffset); }
    /// The same for a given offset, for callers without a world.
    static DateTime NowWithOffset(int64_t offsetSeconds);

    /// Replaces the device clock (tests, tools); an empty one restores it.
    static void SetDeviceClock(DeviceClock clock);

    /// Seconds subtracted from the device clock. 0: nothing sets it.
    int64_t timeOffset = 0;
};

}  // namespace lg
