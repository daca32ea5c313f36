#pragma once
// The Language table: every text the player reads, by text id, in the four
// languages of the game.

#include <string>
#include <unordered_map>

#include "Framework/Config/DynamicPacket.h"
#include "Framework/Core/Singleton.h"

namespace lg {

class LanguageCfg {
public:
    std::string Id;
    std::string Chinese;
    std::string English;
    std::string Japanese;
    std::string Korean;

    void Deserialize(DynamicPacket& packet);
};

class LanguageCfgMgr : public Singleton<LanguageCfgMgr> {
public:
    void Deserialize(DynamicPacket& packet);
    /// The row, or null when the table has no such text id.
    const LanguageCfg* GetDataByID(const std::string& id) const;
    std::unordered_map<std::string, LanguageCfg>& Dict() { return languageDict; }
    /// Empties the table (tools and tests; the game never unloads rows).
    void Clear() { languageDict.clear(); }

private:
    std::unordered_map<std::string, LanguageCfg> languageDict;
};

}  // namespace lg
