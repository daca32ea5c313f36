/*
 * Loads the settings record on demand, holds it in a function-local static, and answers from it
 * which language applies and what text a key has. GetLang takes its index from LangIndex, so the
 * debug switch governs these texts too.
 */
#include "Framework/Localization/LanguageConfig.h"

#include "Engine/Core/Log.h"
#include "Engine/Template/Register.h"
#include "Framework/Localization/SystemLanguage.h"
#include "Framework/Util/CommonConst.h"
#include "Framework/Util/SettingsRecord.h"

namespace lg {
namespace {
std::unique_ptr<const LanguageConfig>& Kept() {
    static std::unique_ptr<const LanguageConfig> config;
    return config;
}
}  // namespace

const LanguageConfig& LanguageConfig::Instance() {
    if (!Kept()) Kept() = std::make_unique<const LanguageConfig>(LoadSettings<LanguageConfig>(CommonConst::kLanguageConfigPath));
    return *Kept();
}

// Destroys the record, so a reference obtained from Instance earlier must not be used after this
// call.
void LanguageConfig::Reload() { Kept().reset(); }

int LanguageConfig::LangIndex() const {
    if (IsDebug) return int(DebugLang);
    std::string code = SystemLanguage::LanguageCode(SystemLanguage::Tag());
    if (code == "zh") return int(LanguageType::Chinese);
    if (code == "ja") return int(LanguageType::Japanese);
    if (code == "ko") return int(LanguageType::Korean);
    return int(LanguageType::English);
}

std::string LanguageConfig::GetLang(const std::string& pKey) const {
    for (const LanguageItem& item : Items) {
        // The first match returns either way, so a later item with the same key is never reached.
        if (item.Key != pKey) continue;
        int index = LangIndex();
        // The sign is tested before the cast, since a negative index would become a huge size_t.
        if (index >= 0 && size_t(index) < item.LangStr.size()) return item.LangStr[size_t(index)];
        Log::Warn("LanguageConfig: '{}' has no text for language {}; the key stands in", pKey, index);
        return pKey;
    }
    return pKey;
}

LG_REGISTER_RECORD(LanguageItem) {
    r.Field("Key", &LanguageItem::Key);
    r.Field("LangStr", &LanguageItem::LangStr);
}

LG_REGISTER_RECORD(LanguageConfig) {
    r.Field("IsDebug", &LanguageConfig::IsDebug);
    r.Field("DebugLang", &LanguageConfig::DebugLang);
    r.Field("Items", &LanguageConfig::Items);
}

}  // namespace lg
