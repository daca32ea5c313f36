/*
 * Converts between date-times and tick counts from the year 1, and unpacks stored 64-bit texts.
 * ToTicks and FromTicks are inverses around TicksEpoch; the parser checks the range before it
 * calls FromTicks.
 */
#include "Framework/Util/DateTime.h"

#include <fmt/format.h>

#include <charconv>

namespace lg {
namespace {

constexpr uint64_t kTicksMask = (uint64_t(1) << 62) - 1;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::optional<PackedDateTime> Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
}

}  // namespace

DateTime TicksEpoch() {
    using namespace std::chrono;
    // Negative as a chrono count, since chrono counts from 1970: FromTicks(621355968000000000) is
    // 1970-01-01 00:00.
    return DateTime(duration_cast<Ticks>(local_days{year{1} / January / 1}.time_since_epoch()));
}

int64_t ToTicks(DateTime t) { return (t - TicksEpoch()).count(); }

DateTime FromTicks(int64_t ticks) { return TicksEpoch() + Ticks(ticks); }

std::optional<PackedDateTime> ParsePackedDateTime(std::string_view text, std::string* error) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // from_chars takes a minus sign but no plus, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return Fail(error, "the date-time text is empty");

    int64_t packed = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), packed);
    if (ec == std::errc::result_out_of_range)
        return Fail(error, fmt::format("'{}' is out of the 64-bit range", text));
    if (ec != std::errc() || end != text.data() + text.size())
        return Fail(error, fmt::format("'{}' is not a whole decimal number", text));

    // The kind's bits make a local date-time's text negative; the ticks are
    // the low bits either way.
    const uint64_t bits = uint64_t(packed);
    // For example "-9223372036854775807" has the bits 0x8000000000000001: the ticks are 1 and the
    // top two bits give kind 2, Local. The 62 bits can hold more than the year 9999 allows, hence
    // the check that follows.
    const int64_t ticks = int64_t(bits & kTicksMask);
    if (ticks > kMaxDateTimeTicks)
        return Fail(error, fmt::format("'{}' holds ticks past the year 9999", text));
    return PackedDateTime{FromTicks(ticks), DateTimeKind(bits >> 62)};
}

}  // namespace lg
