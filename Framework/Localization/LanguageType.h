#pragma once
// The four languages of the game's texts, in the order of the Language
// table's columns.

namespace lg {

enum class LanguageType { Chinese = 0, English = 1, Japanese = 2, Korean = 3 };

/// The text of a table row in a language, for any row that holds the four
/// columns by these names (the game's and the module's text tables); null
/// outside the four.
template <typename Row>
const auto* LanguageColumn(const Row& row, LanguageType type) {
    switch (type) {
        case LanguageType::Chinese: return &row.Chinese;
        case LanguageType::English: return &row.English;
        case LanguageType::Japanese: return &row.Japanese;
        case LanguageType::Korean: return &row.Korean;
    }
    return static_cast<decltype(&row.Chinese)>(nullptr);
}

/// The engine's text language for a language of the game ("zh", "en", "ja",
/// "ko"), which picks the font; "en" for a value outside the four.
const char* TextLanguageOf(LanguageType type);

}  // namespace lg
