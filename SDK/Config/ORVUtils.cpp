/*
 * Stores and reads the SDK's small persistent values and offers date, comparison and browser
 * helpers. The store accessors go through StoredKey, so callers pass bare keys; the date and
 * first-check helpers are built on those accessors.
 */
#include "SDK/Config/ORVUtils.h"

#include <fmt/format.h>

#include "Engine/Core/DateText.h"
#include "Engine/Platform/UrlOpener.h"
#include "Engine/Storage/Preferences.h"
#include "Framework/Config/BlankText.h"
#include "SDK/Config/SDKConstants.h"

namespace lg {

// The key "level" is stored as "Orvane_level"; changing the prefix would orphan values already
// saved.
std::string ORVUtils::StoredKey(const std::string& key) {
    return fmt::format("{}{}", ORVStringPlayerPrefs::Prefix, key);
}

void ORVUtils::SavePlayerPrefsStringByKeyValue(const std::string& key, const std::string& newValue) {
    Preferences::Default().SetText(StoredKey(key), newValue);
}

std::string ORVUtils::GetPlayerPrefsStringByKey(const std::string& key, const std::string& defaultValue) {
    return Preferences::Default().GetText(StoredKey(key), defaultValue);
}

void ORVUtils::SavePlayerPrefsIntByKeyValue(const std::string& key, int newValue) {
    Preferences::Default().SetInt(StoredKey(key), newValue);
}

int ORVUtils::GetPlayerPrefsIntByKey(const std::string& key, int defaultValue) {
    return Preferences::Default().GetInt(StoredKey(key), defaultValue);
}

// Reads before it writes, since the mark would otherwise hide the first call. It shares the
// integer store, so a key used here must not also hold a number of its own.
bool ORVUtils::IfFirstCheckPlayerPrefs(const std::string& key) {
    const int seen = GetPlayerPrefsIntByKey(key, 0);
    SavePlayerPrefsIntByKeyValue(key, 1);
    return seen == 0;
}

void ORVUtils::SaveCurrTime2PlayerPrefs(const std::string& key) {
    SavePlayerPrefsStringByKeyValue(key, GetTodayDataStr());
}

void ORVUtils::SaveCurrTime2PlayerPrefsWithStringDate(const std::string& key, const std::string& dateStr) {
    SavePlayerPrefsStringByKeyValue(key, dateStr);
}

std::string ORVUtils::GetTodayDataStr() { return FormatIsoDateTime(LocalNow()); }

// Unparsable text and an absent key both end as kNoDate, so callers cannot tell them apart.
std::chrono::local_seconds ORVUtils::GetDateTimeFromPlayerPrefs(const std::string& key) {
    const std::string text = GetPlayerPrefsStringByKey(key, std::string(kBlankText));
    if (text.empty()) return kNoDate;
    return ParseIsoDateTime(text).value_or(kNoDate);
}

void ORVUtils::OpenBrowserUrl(const std::string& url) { OpenUrl(url); }

// The subtraction is done in float before widening. From 16 upwards neighbouring floats lie more
// than 1e-6 apart, so there only identical values compare equal. A NaN on either side gives false.
bool ORVUtils::FloatEqual(float a, float b) {
    const double difference = double(a - b);
    return difference > -0.000001 && difference < 0.000001;
}

bool ORVUtils::equalDouble(double a, double b) {
    const double difference = a - b;
    return difference > -0.000001 && difference < 0.000001;
}

}  // namespace lg
