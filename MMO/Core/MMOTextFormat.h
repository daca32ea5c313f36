#pragma once
// The module's format texts: "{0}" to "{9}"... stand for the arguments in
// order, "{{" and "}}" for a brace. It never throws: a placeholder without
// its argument, or a brace that starts no placeholder, stays in the text as
// written, so the text reads whatever the data says, and the first fault of
// each pattern is logged once. Numbers are written in plain decimal with a
// point, whatever the machine's locale.
//
//   MMOTextFormat::Format("{0} of {1}", 3, 10)   -> "3 of 10"
//   MMOTextFormat::Format("{0}_{1}", "Task1", 202) -> "Task1_202"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lg {

class MMOTextFormat {
public:
    static std::string Format(std::string_view pPattern, const std::vector<std::string>& pArgs);

    template <typename... Args>
    static std::string Format(std::string_view pPattern, const Args&... pArgs) {
        return Format(pPattern, std::vector<std::string>{ToText(pArgs)...});
    }

    static std::string ToText(std::string_view pText) { return std::string(pText); }
    static std::string ToText(const std::string& pText) { return pText; }
    static std::string ToText(const char* pText) { return pText ? std::string(pText) : std::string(); }
    static std::string ToText(long long pValue);
    static std::string ToText(double pValue);
    template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
    static std::string ToText(T pValue) {
        return ToText(static_cast<long long>(pValue));
    }
    static std::string ToText(float pValue) { return ToText(static_cast<double>(pValue)); }

    /// Forgets which patterns were reported (tests).
    static void ResetReports();
};

}  // namespace lg
