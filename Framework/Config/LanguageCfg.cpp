/*
 * Reads Language rows of five strings, the id first and then Chinese, English, Japanese and
 * Korean, into a map by Id for GetDataByID; reordering the reads would mix up the languages.
 */
#include "Framework/Config/LanguageCfg.h"

#include "Framework/Config/ConfigTable.h"

namespace lg {

void LanguageCfg::Deserialize(DynamicPacket& packet) {
    Id = packet.PackReadString();
    Chinese = packet.PackReadString();
    English = packet.PackReadString();
    Japanese = packet.PackReadString();
    Korean = packet.PackReadString();
}

void LanguageCfgMgr::Deserialize(DynamicPacket& packet) {
    ReadConfigTable(packet, languageDict, [](const LanguageCfg& row) { return row.Id; }, "Language");
}

const LanguageCfg* LanguageCfgMgr::GetDataByID(const std::string& id) const { return FindConfigRow(languageDict, id); }

}  // namespace lg
