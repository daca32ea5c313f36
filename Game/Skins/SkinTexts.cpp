/*
 * Builds Language-table keys from a prefix and the skin id, so Name(1) looks up "Skin_Name_1".
 */
#include "Game/Skins/SkinTexts.h"

#include "Framework/Localization/LanguageTool.h"
#include "Framework/Util/CommonTool.h"

namespace lg {

std::string SkinTexts::Name(int skinId) {
    return LanguageTool::GetLanguageValue(kNamePrefix + std::to_string(skinId));
}

std::string SkinTexts::About(int skinId) {
    return LanguageTool::GetLanguageValue(kAboutPrefix + std::to_string(skinId));
}

std::string SkinTexts::LockLine(int unlockLevel) {
    // The translated text is the format, so each language can place the level itself.
    return CommonTool::Format(LanguageTool::GetLanguageValue(kLockFormat), unlockLevel);
}

}  // namespace lg
