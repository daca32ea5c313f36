/*
 * Converts task types to and from names and numbers by searching one shared table, so both
 * directions agree.
 */
#include "MMO/Data/MMOTaskType.h"

#include <array>
#include <charconv>
#include <utility>

namespace lg {
namespace {

// A type without a row here is named "Unknown" and is recognised neither by name nor by number.
constexpr std::array<std::pair<MMOTaskType, std::string_view>, 11> kNames{{
    {MMOTaskType::DailyReward, "DailyReward"},
    {MMOTaskType::InviteUsers, "InviteUsers"},
    {MMOTaskType::Unknown, "Unknown"},
    {MMOTaskType::GetDiamond, "GetDiamond"},
    {MMOTaskType::PassLevel, "PassLevel"},
    {MMOTaskType::WatchRV, "WatchRV"},
    {MMOTaskType::DailyLevel, "DailyLevel"},
    {MMOTaskType::DailyAds, "DailyAds"},
    {MMOTaskType::RiseRank, "RiseRank"},
    {MMOTaskType::Final, "Final"},
    {MMOTaskType::ServerRank, "ServerRank"},
}};

}  // namespace

std::string_view MMOTaskTypeName(MMOTaskType pType) {
    for (const auto& [type, name] : kNames)
        if (type == pType) return name;
    return "Unknown";
}

// Compares as long long, so a huge number is not cut down into a valid type.
MMOTaskType MMOTaskTypeOf(long long pValue) {
    for (const auto& [type, name] : kNames)
        if (static_cast<long long>(type) == pValue) return type;
    return MMOTaskType::Unknown;
}

// Names are tried before numbers. "7" gives Final and "-1" DailyReward; "Unknown" and "0" succeed
// as Unknown, which differs from the empty result.
std::optional<MMOTaskType> ParseMMOTaskType(std::string_view pText) {
    for (const auto& [type, name] : kNames)
        if (name == pText) return type;
    long long value = 0;
    const char* end = pText.data() + pText.size();
    auto [ptr, ec] = std::from_chars(pText.data(), end, value);
    // The number must fill the whole text: "7x" stops early and fails.
    if (ec != std::errc() || ptr != end || pText.empty()) return std::nullopt;
    for (const auto& [type, name] : kNames)
        if (static_cast<long long>(type) == value) return type;
    return std::nullopt;
}

bool IsDailyTaskType(MMOTaskType pType) {
    return pType == MMOTaskType::DailyReward || pType == MMOTaskType::DailyLevel || pType == MMOTaskType::DailyAds;
}

}  // namespace lg
