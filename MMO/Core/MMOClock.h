#pragma once
// The module's calendar: the local date that daily tasks and finish entries
// are keyed by. It reads the device's local wall clock unless a source is
// set, so tests and tools can put the module on any date and move it over
// midnight, a month end or a year end. Main thread only.

#include <chrono>
#include <functional>

namespace lg {

struct MMODate {
    int year = 1970;
    int month = 1;      // 1 to 12
    int day = 1;        // 1 to 31
    int dayOfYear = 1;  // 1 to 366

    bool operator==(const MMODate&) const = default;
};

class MMOClock {
public:
    /// The local wall-clock time, as a calendar would show it.
    using Source = std::function<std::chrono::local_seconds()>;

    /// Replaces the device's clock; an empty source restores it.
    static void SetSource(Source source);
    static std::chrono::local_seconds Now();
    static MMODate Today();
    /// The date of a local time.
    static MMODate DateOf(std::chrono::local_seconds time);
};

}  // namespace lg
