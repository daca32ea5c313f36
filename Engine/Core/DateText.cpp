/*
 * Converts wall-clock times to fixed-width text and back. The formatter and the parser share one
 * 19-character layout, so formatted text parses back to the second it shows. The values carry no
 * time zone; the zone enters only where the current time is read.
 */
#include "Engine/Core/DateText.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

namespace lg {

using namespace std::chrono;

local_seconds LocalNow() {
    const std::time_t now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 124 and 4 become May 2024.
    const year_month_day date{year(local.tm_year + 1900), month(unsigned(local.tm_mon + 1)),
                              day(unsigned(local.tm_mday))};
    return local_days(date) + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
}

std::string FormatIsoDateTime(local_seconds time) {
    constexpr local_seconds kFirst = local_days(year(0) / January / 1);
    constexpr local_seconds kLast = local_days(year(9999) / December / 31) + hours(23) + minutes(59) + seconds(59);
    time = std::clamp(time, kFirst, kLast);
    // floor rounds towards the past, so one second before 1970 gives 1969-12-31 and 23:59:59, not
    // a negative clock.
    const local_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss<seconds> clock(time - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

namespace {
/// `count` decimal digits at `at`, or -1.
int Digits(std::string_view s, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        // Signs and spaces fail too. The caller must have checked the length, as the index is not.
        if (s[i] < '0' || s[i] > '9') return -1;
        value = value * 10 + (s[i] - '0');
    }
    return value;
}
}  // namespace

std::optional<local_seconds> ParseIsoDateTime(std::string_view text) {
    // The Z is dropped without shifting the time.
    if (text.size() == 20 && text.back() == 'Z') text.remove_suffix(1);
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    const int h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    // Checked here because hours(24) would roll into the next day.
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const year_month_day date{year(y), month(unsigned(mo)), day(unsigned(d))};
    // Refuses days the month lacks: 2023-02-29 fails, 2024-02-29 passes.
    if (!date.ok()) return std::nullopt;
    return local_days(date) + hours(h) + minutes(mi) + seconds(s);
}

}  // namespace lg
