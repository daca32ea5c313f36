/*
 * Looks a text id up in the Language table for the language found at that moment, and hands this
 * lookup to the UI texts as their localizer. While installed, each lookup also moves the engine's
 * text language along.
 */
#include "Framework/Localization/LanguageTool.h"

#include <set>

#include "Engine/Core/Log.h"
#include "Engine/Text/TextLanguage.h"
#include "Engine/UI/Text.h"
#include "Framework/Config/LanguageCfg.h"
#include "Framework/Localization/LanguageConfig.h"
#include "Framework/Localization/SystemLanguage.h"

namespace lg {

LanguageType LanguageTool::GetLanguageType() {
    const LanguageConfig& config = LanguageConfig::Instance();
    if (config.IsDebug) return config.DebugLang;
    return SystemLanguage::IsChinese(SystemLanguage::Tag()) ? LanguageType::Chinese : LanguageType::English;
}

const std::string* LanguageTool::Column(const LanguageCfg& row, LanguageType type) {
    return LanguageColumn(row, type);
}

std::string LanguageTool::ApplyReplacement(std::string text) {
    const std::string from = kReplaceFrom, to = kReplaceTo;
    // Stepping past the inserted text keeps it from being scanned again. In the four characters a,
    // backslash, n, b the match at 1 shrinks to one character and the search goes on at 2.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

std::string LanguageTool::GetLanguageValue(const std::string& key) {
    LangType = GetLanguageType();
    FollowLanguage(LangType);
    const LanguageCfg* row = LanguageCfgMgr::Instance().GetDataByID(key);
    if (!row) {
        static std::set<std::string> warned;
        if (warned.insert(key).second) Log::Warn("LanguageTool: no text '{}' in the Language table; the id stands in", key);
        return ApplyReplacement(key);
    }
    const std::string* text = Column(*row, LangType);
    return ApplyReplacement(text ? *text : key);
}

void LanguageTool::FollowLanguage(LanguageType type) {
    // Without Install, lookups still work but leave the engine's text language alone.
    if (!installed) return;
    const char* tag = TextLanguageOf(type);
    if (TextLanguage::Current() != tag) TextLanguage::SetCurrent(tag);
}

void LanguageTool::Install() {
    // Set before FollowLanguage, which would otherwise return at once and leave the language
    // unchanged until the first lookup.
    installed = true;
    Text::SetLocalizer(&LanguageTool::GetLanguageValue);
    FollowLanguage(GetLanguageType());
}

void LanguageTool::Uninstall() {
    installed = false;
    Text::SetLocalizer(nullptr);
    TextLanguage::SetCurrent("en");
}

}  // namespace lg
