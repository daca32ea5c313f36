#pragma once
// The four languages of the game's texts, in the order of the Language
// table's columns.

namespace lg {

enum class LanguageType { Chinese = 0, English = 1, Japanese = 2, Korean = 3 };

/// The engine's text language for a language of the game ("zh", "en", "ja",
/// "ko"), which picks the font; "en" for a value outside the four.
const char* TextLanguageOf(LanguageType type);

}  // namespace lg
