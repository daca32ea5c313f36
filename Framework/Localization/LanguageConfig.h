#pragma once
// The localisation settings asset (CommonConst::kLanguageConfigPath): a
// debug switch that forces one of the four languages over the system
// language, and texts kept in the asset itself, one per language.

#include <memory>
#include <string>
#include <vector>

#include "Framework/Localization/LanguageType.h"

namespace lg {

struct LanguageItem {
    std::string Key;
    /// One text per language, by LanguageType.
    std::vector<std::string> LangStr;
};

struct LanguageConfig {
    bool IsDebug = false;
    LanguageType DebugLang = LanguageType::Chinese;
    std::vector<LanguageItem> Items;

    /// The asset, loaded on first use and kept (its defaults when missing or bad).
    static const LanguageConfig& Instance();
    /// Forgets the kept asset, so the next use reads it again (tests, tools).
    static void Reload();

    /// DebugLang when IsDebug; otherwise 0 for a Chinese system language,
    /// 2 for Japanese, 3 for Korean, 1 for any other.
    int LangIndex() const;
    /// The first item's text for LangIndex, or pKey when no item has that
    /// key or the item has no text at that index (warned).
    std::string GetLang(const std::string& pKey) const;
};

}  // namespace lg
