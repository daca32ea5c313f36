#pragma once
// The enumerations that cross to the native SDK, by value name or by number
// (the ad positions, ORVBannerAlign, IVADType and ORVParamKey have their own
// headers). Each has one name table (EnumInfo), spelled as the native side
// and the analytics expect them.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/EnumInfo.h"

namespace lg {

/// A level's end; crosses as its number.
enum class StageResult { StageSucc = 0, StageFail = 1, StageRetry = 2, StageBack = 3 };

/// The feature switches the native side answers; cross as value names.
enum class FunctionType {
    Function_wangz = 0,
    Function_bing = 1,
    Function_IA = 2,
    Function_IP = 3,
    Function_name = 4,
    Function_other1 = 5,
    Function_other2 = 6,
    Function_other3 = 7,
};

/// Tracking milestones; cross as their numbers.
enum class TrackingEventType { GuildStart = 0, GuildEnd = 1, FirstOperateGame = 2, Max = 3 };

/// The store or channel the app was installed from; the native side answers a value name.
enum class AppChannel {
    None = 0,
    AppStore_GB = 1,
    AppStore_CN = 2,
    GooglePlay = 3,
    DY012 = 4,
    GW002 = 5,
    HY003 = 6,
    OP004 = 7,
    VO005 = 8,
    XM006 = 9,
    HW007 = 10,
    TX008 = 11,
    TP009 = 12,
    MM010 = 13,
    ZX011 = 14,
    KS012 = 15,
    PJ000 = 16,
    AndroidRoot = 10000,
};

/// The codes of the common callback: the remote configuration arrived, or failed.
enum class CommonCallbackCode { FirebaseOnlineParamGet_Succ = 990001, FirebaseOnlineParamGet_Failed = 990002 };

/// A value from the native side's text: its value name (case-sensitive), or
/// a decimal number that is one of its values. Anything else is none.
template <typename E>
std::optional<E> ParseORVEnum(std::string_view text) {
    if (auto named = EnumInfo::Parse<E>(text)) return named;
    int64_t number = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, number);
    if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
    const EnumTable* table = EnumInfo::Find(typeid(E));
    if (!table || !table->NameOf(number)) return std::nullopt;
    return E(number);
}

/// The value name, as it crosses ("Function_wangz").
template <typename E>
std::string ORVEnumName(E value) {
    return EnumInfo::Name(value);
}

}  // namespace lg
