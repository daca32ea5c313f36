#pragma once
// Wall-clock date-times in 100-nanosecond ticks, the unit of the packed
// 64-bit date-time texts that stored time stamps use: ticks since
// 0001-01-01 00:00 in the low 62 bits, the date-time's kind in the top 2.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lg {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using TimeSpan = Ticks;
/// A date and time of day on some zone's wall clock; which zone is the
/// producer's word (UnbiasedTime gives UTC+8).
using DateTime = std::chrono::local_time<Ticks>;

/// What the top 2 bits of a packed date-time say about its zone.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguous = 3 };

struct PackedDateTime {
    DateTime value;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

/// 0001-01-01 00:00, where ticks start.
DateTime TicksEpoch();
/// 9999-12-31 23:59:59.9999999 as ticks: the last date-time a packed text holds.
constexpr int64_t kMaxDateTimeTicks = 3'155'378'975'999'999'999;

int64_t ToTicks(DateTime t);
DateTime FromTicks(int64_t ticks);

/// Reads a packed date-time from its decimal text (surrounding white space
/// allowed). None, with the reason in `error`, when the text is no 64-bit
/// number or the ticks lie past the year 9999.
std::optional<PackedDateTime> ParsePackedDateTime(std::string_view text, std::string* error = nullptr);

}  // namespace lg
