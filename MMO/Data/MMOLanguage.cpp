/*
 * Finds a module text in the current language and puts it on a label. Get and Has share Lookup,
 * which treats a missing row, a missing column and a blank cell alike. The language is asked for
 * at each lookup, not remembered here.
 */
#include "MMO/Data/MMOLanguage.h"

#include <set>

#include "Engine/Core/Log.h"
#include "Engine/UI/Text.h"
#include "Framework/Localization/LanguageTool.h"
#include "MMO/Data/MMOTableText.h"

namespace lg {
namespace {

// The result points into a table row, so it is good only while the table stays loaded.
const std::string* Lookup(std::string_view key) {
    const MMODataText* row = MMOTableText::Instance().GetData(std::string(key));
    if (!row) return nullptr;
    const std::string* text = LanguageColumn(*row, MMOLanguage::Current());
    return text && !text->empty() ? text : nullptr;
}

}  // namespace

LanguageType MMOLanguage::Current() { return LanguageTool::GetLanguageType(); }

bool MMOLanguage::Has(std::string_view pKey) { return Lookup(pKey) != nullptr; }

std::string MMOLanguage::Get(std::string_view pKey) {
    if (const std::string* text = Lookup(pKey)) return LanguageTool::ApplyReplacement(*text);
    static std::set<std::string, std::less<>> warned;
    // insert succeeds only for a new key, so a label refreshed often does not flood the log.
    if (warned.insert(std::string(pKey)).second)
        Log::Warn("Module texts: no text '{}' in {}; the id stands in", pKey, MMOTableText::Path());
    return std::string(pKey);
}

const char* MMOLanguage::FontLanguage() { return TextLanguageOf(Current()); }

void MMOLanguage::SetText(Text& pText, std::string pValue) {
    pText.SetLanguage(FontLanguage());
    pText.SetText(std::move(pValue));
}

void MMOLanguage::Apply(Text& pText, std::string_view pKey) { SetText(pText, Get(pKey)); }

}  // namespace lg
