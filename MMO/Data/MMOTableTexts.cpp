/*
 * Finds a row's shown text by joining a fixed prefix to the row's own id and looking that key up;
 * the row's own text is the fallback.
 */
#include "MMO/Data/MMOTableTexts.h"

#include "MMO/Data/MMOLanguage.h"
#include "MMO/Data/MMOTableSkin.h"
#include "MMO/Data/MMOTableTask.h"

namespace lg {
namespace {

std::string Localized(const std::string& key, const std::string& fallback) {
    return MMOLanguage::Has(key) ? MMOLanguage::Get(key) : fallback;
}

}  // namespace

// SkinID 3 looks up "MMO_SkinName_3"; changing the prefix orphans the stored translations.
std::string MMOTableTexts::SkinName(const MMODataSkin& pRow) {
    return Localized("MMO_SkinName_" + std::to_string(pRow.SkinID), pRow.SkinName);
}

std::string MMOTableTexts::TaskName(const MMODataTask& pRow) {
    return Localized("MMO_TaskName_" + std::to_string(pRow.TaskID), pRow.TaskName);
}

std::string MMOTableTexts::TaskDesc(const MMODataTask& pRow) {
    return Localized("MMO_TaskDesc_" + std::to_string(pRow.TaskID), pRow.TaskDesc);
}

}  // namespace lg
