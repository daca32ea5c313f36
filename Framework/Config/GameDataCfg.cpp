/*
 * Reads GameData rows, each a key and then a value, into a map by key that GetDataByID searches;
 * the two reads must keep their order.
 */
#include "Framework/Config/GameDataCfg.h"

#include "Framework/Config/ConfigTable.h"

namespace lg {

void GameDataCfg::Deserialize(DynamicPacket& packet) {
    key = packet.PackReadString();
    value = packet.PackReadString();
}

void GameDataCfgMgr::Deserialize(DynamicPacket& packet) {
    ReadConfigTable(packet, gameDataDict, [](const GameDataCfg& row) { return row.key; }, "GameData");
}

const GameDataCfg* GameDataCfgMgr::GetDataByID(const std::string& id) const { return FindConfigRow(gameDataDict, id); }

}  // namespace lg
