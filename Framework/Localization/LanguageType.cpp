/*
 * Gives the engine's tag for each language and registers the names of the enumerators.
 */
#include "Framework/Localization/LanguageType.h"

#include "Engine/Core/EnumInfo.h"

namespace lg {

const char* TextLanguageOf(LanguageType type) {
    // There is no default label, so a compiler that checks switches can report an enumerator added
    // without a tag.
    switch (type) {
        case LanguageType::Chinese: return "zh";
        case LanguageType::English: return "en";
        case LanguageType::Japanese: return "ja";
        case LanguageType::Korean: return "ko";
    }
    return "en";
}

LG_REGISTER_ENUM(LanguageType, {{"Chinese", LanguageType::Chinese},
                                {"English", LanguageType::English},
                                {"Japanese", LanguageType::Japanese},
                                {"Korean", LanguageType::Korean}});

}  // namespace lg
