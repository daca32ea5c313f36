#pragma once
// The Level table: one row per level, keyed by the level id
// (level type x 100000 + level number).

#include <cstdint>
#include <string>
#include <unordered_map>

#include "Framework/Config/DynamicPacket.h"
#include "Framework/Core/Singleton.h"

namespace lg {

class LevelCfg {
public:
    int32_t levelId = 0;
    std::string templateName;  // the level's object template, under the level type's folder
    std::string extraText;     // a designer's column; kept, read by nothing
    std::string titleKey;      // Language text id of the level's title
    int32_t countdownSeconds = 0;

    /// Reads the row; throws PacketError for a levelId or a countdown not above 0.
    void Deserialize(DynamicPacket& packet);
};

class LevelCfgMgr : public Singleton<LevelCfgMgr> {
public:
    void Deserialize(DynamicPacket& packet);
    /// The row, or null when the table has no such level id.
    const LevelCfg* GetDataByID(int32_t id) const;
    std::unordered_map<int32_t, LevelCfg>& Dict() { return levelDict; }
    /// Empties the table (tools and tests; the game never unloads rows).
    void Clear() { levelDict.clear(); }

private:
    std::unordered_map<int32_t, LevelCfg> levelDict;
};

}  // namespace lg
