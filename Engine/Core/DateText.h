#pragma once
// Dates and times as text in one fixed form, ISO 8601 to the second
// ("2024-05-01T13:45:12"), the same in every locale, so what one run writes
// the next one reads.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace lg {

/// The device's local wall-clock time, to the second.
std::chrono::local_seconds LocalNow();

/// "YYYY-MM-DDTHH:MM:SS". Years outside 0..9999 are clamped into it.
std::string FormatIsoDateTime(std::chrono::local_seconds time);
/// Exactly the form above, with an optional trailing "Z" (a time in UTC, as
/// property lists write them); none for anything else or an impossible date.
std::optional<std::chrono::local_seconds> ParseIsoDateTime(std::string_view text);

}  // namespace lg
