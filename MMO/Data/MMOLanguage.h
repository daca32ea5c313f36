#pragma once
// The module's texts in the player's language: the game's language choice
// (the localisation settings, else the system language), looked up in the
// module's own text table. Module texts also name the language they are in,
// so each draws in its language's font whether or not the game's
// localisation has started yet.
//
//   MMOLanguage::Apply(*mTxtTitle, "MMO_Bonus_Title_Bubble");
//   mTxtTitle->SetText(MMOLanguage::Format("MMO_Install_Title", 1000));

#include <string>
#include <string_view>

#include "Framework/Localization/LanguageType.h"
#include "MMO/Core/MMOTextFormat.h"

namespace lg {

class Text;

class MMOLanguage {
public:
    static LanguageType Current();
    /// The text of `pKey` in the current language, line-break escapes
    /// turned into line breaks. A key the table lacks (or a blank cell)
    /// comes back as it is, with one warning per key.
    static std::string Get(std::string_view pKey);
    /// Whether the table has a text for `pKey`.
    static bool Has(std::string_view pKey);
    /// The text of `pKey` as a format text filled with the arguments
    /// (MMOTextFormat: never throws; a text from the table is never
    /// mistaken for an argument).
    template <typename... Args>
    static std::string Format(std::string_view pKey, const Args&... pArgs) {
        return MMOTextFormat::Format(Get(pKey), pArgs...);
    }
    /// Sets a text component to `pValue`, drawn in the current language.
    static void SetText(Text& pText, std::string pValue);
    /// Sets a text component to the text of `pKey`, drawn in the current language.
    static void Apply(Text& pText, std::string_view pKey);
    /// The engine's language tag of the current language ("zh", "en", ...).
    static const char* FontLanguage();
};

}  // namespace lg
