#include "Framework/Config/LevelCfg.h"

#include <fmt/format.h>

#include "Framework/Config/ConfigTable.h"

namespace lg {

void LevelCfg::Deserialize(DynamicPacket& packet) {
    levelId = packet.PackReadInt32();
    templateName = packet.PackReadString();
    extraText = packet.PackReadString();
    titleKey = packet.PackReadString();
    countdownSeconds = packet.PackReadInt32();
    // What the packer refuses, the reader refuses too: an id of no level, or
    // a countdown that would win the level in its first frame.
    if (levelId <= 0) throw PacketError(PacketErrorKind::BadData, fmt::format("levelId {} is not above 0", levelId));
    if (countdownSeconds <= 0)
        throw PacketError(PacketErrorKind::BadData,
                          fmt::format("level {}: countdownSeconds {} is not above 0", levelId, countdownSeconds));
}

void LevelCfgMgr::Deserialize(DynamicPacket& packet) {
    ReadConfigTable(packet, levelDict, [](const LevelCfg& row) { return row.levelId; }, "Level");
}

const LevelCfg* LevelCfgMgr::GetDataByID(int32_t id) const { return FindConfigRow(levelDict, id); }

}  // namespace lg
