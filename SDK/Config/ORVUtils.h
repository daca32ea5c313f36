#pragma once
// Small helpers of the SDK layer: stored values under the SDK's key prefix,
// a once-per-key check, dates in one fixed text form, float comparisons and
// opening a web page.

#include <chrono>
#include <string>

namespace lg {

class ORVUtils {
public:
    /// The date a key without a readable date answers.
    static constexpr std::chrono::local_seconds kNoDate =
        std::chrono::local_days(std::chrono::year(1990) / std::chrono::January / 1);

    /// The preference key a key is stored under: the SDK's prefix, then the key.
    static std::string StoredKey(const std::string& key);

    static void SavePlayerPrefsStringByKeyValue(const std::string& key, const std::string& newValue);
    static std::string GetPlayerPrefsStringByKey(const std::string& key, const std::string& defaultValue);
    static void SavePlayerPrefsIntByKeyValue(const std::string& key, int newValue);
    static int GetPlayerPrefsIntByKey(const std::string& key, int defaultValue);
    /// True the first time a key is checked, false ever after.
    static bool IfFirstCheckPlayerPrefs(const std::string& key);

    /// Stores the local date and time now, in ISO 8601 ("2024-05-01T13:45:12").
    static void SaveCurrTime2PlayerPrefs(const std::string& key);
    static void SaveCurrTime2PlayerPrefsWithStringDate(const std::string& key, const std::string& dateStr);
    /// The local date and time now, in the same form.
    static std::string GetTodayDataStr();
    /// The date stored under the key; 1 January 1990, 00:00:00 when there is
    /// none or it is not a date of that form.
    static std::chrono::local_seconds GetDateTimeFromPlayerPrefs(const std::string& key);

    /// Opens the page in the browser: http and https only, never through a
    /// shell (Engine/Platform/UrlOpener); anything else is one warning.
    static void OpenBrowserUrl(const std::string& url);

    /// a - b, in single precision, lies strictly within 1e-6 of zero.
    static bool FloatEqual(float a, float b);
    static bool equalDouble(double a, double b);
};

}  // namespace lg
