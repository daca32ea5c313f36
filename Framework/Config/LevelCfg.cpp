#include "Framework/Config/LevelCfg.h"

#include "Framework/Config/ConfigTable.h"

namespace lg {

void LevelCfg::Deserialize(DynamicPacket& packet) {
    levelId = packet.PackReadInt32();
    templateName = packet.PackReadString();
    extraText = packet.PackReadString();
    titleKey = packet.PackReadString();
    countdownSeconds = packet.PackReadInt32();
}

void LevelCfgMgr::Deserialize(DynamicPacket& packet) {
    ReadConfigTable(packet, levelDict, [](const LevelCfg& row) { return row.levelId; }, "Level");
}

const LevelCfg* LevelCfgMgr::GetDataByID(int32_t id) const { return FindConfigRow(levelDict, id); }

}  // namespace lg
