#pragma once
// The texts the module's screens show, in the game's four languages
// (MMO/Tables/MMOTableText), by text id. The module keeps its own table:
// its loading screen shows before the game has loaded its own texts.

#include <array>
#include <string>

#include "MMO/Data/MMOTableBase.h"

namespace lg {

struct MMODataText : MMODataBase {
    static constexpr std::array<const char*, 5> kColumns = {"Id", "Chinese", "English", "Japanese", "Korean"};

    std::string Id;
    std::string Chinese;
    std::string English;
    std::string Japanese;
    std::string Korean;

    void ParseData(const MMODataRow& pCollection) override;
};

class MMOTableText : public MMOTableBase<MMOTableText, MMODataText, std::string> {
public:
    static constexpr const char* kTypeName = "MMOTableText";
    const MMODataText* GetData(std::string pID) const override { return FindFirst(&MMODataText::Id, pID); }
};

}  // namespace lg
