/*
 * Turns numbers into text and fills numbered placeholders in patterns. Format walks the pattern
 * once and never fails: a faulty piece is copied as written, and the first fault is logged after
 * the walk. The set of reported patterns is shared by all calls, so a text formatted again and
 * again logs once.
 */
#include "MMO/Core/MMOTextFormat.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "Engine/Core/Log.h"

namespace lg {
namespace {

// Patterns already reported; bounded so a stream of bad texts cannot grow it.
constexpr size_t kMaxReported = 256;
std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}

void ReportOnce(std::string_view pattern, std::string_view what) {
    std::set<std::string, std::less<>>& reported = Reported();
    // Once the set is full, new patterns are no longer logged at all.
    if (reported.size() >= kMaxReported || reported.contains(pattern)) return;
    reported.emplace(pattern);
    Log::Warn("Module text '{}': {}; shown as written", pattern, what);
}

}  // namespace

std::string MMOTextFormat::ToText(long long pValue) { return fmt::format("{}", pValue); }

std::string MMOTextFormat::ToText(double pValue) {
    // Infinities and NaN have no digits to show, so they become "0".
    if (!std::isfinite(pValue)) return "0";
    return fmt::format("{}", pValue);  // shortest form that reads back, always with '.'
}

std::string MMOTextFormat::Format(std::string_view pPattern, const std::vector<std::string>& pArgs) {
    std::string out;
    out.reserve(pPattern.size());
    // Keeps the first fault found; it views string literals, so it stays valid until the report.
    std::string_view fault;
    for (size_t i = 0; i < pPattern.size();) {
        const char c = pPattern[i];
        if (c == '}') {
            if (i + 1 < pPattern.size() && pPattern[i + 1] == '}') {
                out += '}';
                i += 2;
            } else {
                if (fault.empty()) fault = "a '}' that closes nothing";
                out += '}';
                ++i;
            }
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        // Doubled braces stand for single ones: "{{0}}" comes out as "{0}" and takes no argument.
        if (i + 1 < pPattern.size() && pPattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // "{digits}" is a placeholder; anything else is kept as it stands.
        size_t j = i + 1;
        size_t index = 0;
        bool tooLarge = false;
        while (j < pPattern.size() && pPattern[j] >= '0' && pPattern[j] <= '9') {
            index = index * 10 + size_t(pPattern[j] - '0');
            // The flag stays set once raised, so a long run of digits that wraps the index around
            // cannot pass as a small one.
            if (index > 1000) tooLarge = true;
            ++j;
        }
        // Steps past the brace alone, so the characters after it are read again as ordinary text:
        // "{12x" comes out unchanged.
        if (j == i + 1 || j >= pPattern.size() || pPattern[j] != '}') {
            if (fault.empty()) fault = "a '{' that starts no placeholder";
            out += '{';
            ++i;
            continue;
        }
        if (tooLarge || index >= pArgs.size()) {
            if (fault.empty()) fault = "a placeholder without its argument";
            // With one argument "a", the pattern "{0} {1}" gives "a {1}".
            out.append(pPattern.substr(i, j + 1 - i));
        } else {
            out += pArgs[index];
        }
        i = j + 1;
    }
    if (!fault.empty()) ReportOnce(pPattern, fault);
    return out;
}

// Patterns reported before can be logged again after this, and a full set has room again.
void MMOTextFormat::ResetReports() { Reported().clear(); }

}  // namespace lg
