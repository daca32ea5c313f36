/*
 * Yields the local time from a replaceable source or the device, and turns it into a calendar
 * date. Today goes through Now and DateOf, so a set source steers both.
 */
#include "MMO/Core/MMOClock.h"

#include <ctime>

namespace lg {
namespace {

// A function-local static is built at first use, so start-up order between source files does not
// matter.
MMOClock::Source& CurrentSource() {
    static MMOClock::Source source;
    return source;
}

std::chrono::local_seconds DeviceNow() {
    using namespace std::chrono;
    const std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, hence the two offsets.
    const year_month_day date{year(local.tm_year + 1900), month(unsigned(local.tm_mon + 1)),
                              day(unsigned(local.tm_mday))};
    return local_days(date) + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
}

}  // namespace

void MMOClock::SetSource(Source source) { CurrentSource() = std::move(source); }

std::chrono::local_seconds MMOClock::Now() { return CurrentSource() ? CurrentSource()() : DeviceNow(); }

MMODate MMOClock::Today() { return DateOf(Now()); }

MMODate MMOClock::DateOf(std::chrono::local_seconds time) {
    using namespace std::chrono;
    const local_days days = floor<std::chrono::days>(time);
    const year_month_day date{days};
    const local_days newYear{date.year() / January / 1};
    MMODate out;
    out.year = int(date.year());
    out.month = int(unsigned(date.month()));
    out.day = int(unsigned(date.day()));
    // Days since 1 January, plus one: 1 February gives 31 + 1 = 32.
    out.dayOfYear = int((days - newYear).count()) + 1;
    return out;
}

}  // namespace lg
