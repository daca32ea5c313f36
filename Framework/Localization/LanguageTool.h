#pragma once
// Text lookup by text id in the Language table, in the player's language:
// the system language's (Chinese for any Chinese, English for every other),
// unless the localisation settings force one of the four. The language is
// found again on every lookup, so a change takes effect at the next one.
//
// Install() at start-up, after the tables are loaded, makes every UI text
// with a key look its text up here, and has the engine draw texts in the
// language of the latest lookup (the font follows the language).

#include <string>

#include "Framework/Localization/LanguageType.h"

namespace lg {

class LanguageCfg;

class LanguageTool {
public:
    /// The fixed replacement applied to every looked-up text: the two
    /// characters of a written line-break escape become a line break.
    static constexpr const char* kReplaceFrom = "\\n";
    static constexpr const char* kReplaceTo = "\n";

    /// The language of the latest lookup.
    static inline LanguageType LangType = LanguageType::Chinese;

    static LanguageType GetLanguageType();
    /// The text of `key` in the current language. A key the table lacks
    /// comes back as it is, with one warning per key.
    static std::string GetLanguageValue(const std::string& key);
    /// The text of a row in a language; null outside the four.
    static const std::string* Column(const LanguageCfg& row, LanguageType type);
    static std::string ApplyReplacement(std::string text);

    static void Install();
    /// Undoes Install (tests, tools).
    static void Uninstall();

private:
    static void FollowLanguage(LanguageType type);
    static inline bool installed = false;
};

}  // namespace lg
