#pragma once
// The GameData table: string settings by key.

#include <string>
#include <unordered_map>

#include "Framework/Config/DynamicPacket.h"
#include "Framework/Core/Singleton.h"

namespace lg {

class GameDataCfg {
public:
    std::string key;
    std::string value;

    void Deserialize(DynamicPacket& packet);
};

class GameDataCfgMgr : public Singleton<GameDataCfgMgr> {
public:
    void Deserialize(DynamicPacket& packet);
    /// The row, or null when the table has no such key.
    const GameDataCfg* GetDataByID(const std::string& id) const;
    std::unordered_map<std::string, GameDataCfg>& Dict() { return gameDataDict; }
    /// Empties the table (tools and tests; the game never unloads rows).
    void Clear() { gameDataDict.clear(); }

private:
    std::unordered_map<std::string, GameDataCfg> gameDataDict;
};

}  // namespace lg
