#pragma once
// The language texts are drawn in when their style names none. Localisation
// sets it; the font for a text follows from it ("zh", "ja", "ko", else Latin).

#include <string>

namespace lg {

class TextLanguage {
public:
    /// "en" until set.
    static std::string Current();
    static void SetCurrent(std::string language);
    /// The style's language, or the current one when the style names none.
    static std::string Resolve(const std::string& styleLanguage);
};

}  // namespace lg
