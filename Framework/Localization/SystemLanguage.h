#pragma once
// The device's system language, as a locale tag ("zh_TW.UTF-8", "ja_JP",
// "en"). By default it is read once from the environment, the way POSIX
// programs find the language of their messages: LC_ALL, then LC_MESSAGES,
// then LANG, the first that is set and not empty. A command line, a
// settings screen or a test installs another source.

#include <functional>
#include <string>
#include <string_view>

namespace lg {

class SystemLanguage {
public:
    using Source = std::function<std::string()>;

    /// The tag, read from the source on first use and kept.
    static std::string Tag();
    /// Replaces the source and forgets the kept tag; an empty source
    /// restores the environment.
    static void SetSource(Source source);
    /// The tag the environment gives ("" when none of the variables is set).
    static std::string FromEnvironment();

    /// The language part of a tag, lower case: "zh" for "zh_TW.UTF-8" or
    /// "zh-Hant"; "" for "C", "POSIX" or an empty tag.
    static std::string LanguageCode(std::string_view tag);
    static bool IsChinese(std::string_view tag) { return LanguageCode(tag) == "zh"; }
};

}  // namespace lg
