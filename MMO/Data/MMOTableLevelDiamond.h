#pragma once
// The base diamonds for passing each module level
// (MMO/Tables/MMOTableLevelDiamond); a level without a row pays 1.

#include <array>

#include "MMO/Data/MMOTableBase.h"

namespace lg {

struct MMODataLevelDiamond : MMODataBase {
    static constexpr std::array<const char*, 2> kColumns = {"Level", "Diamond"};

    int Level = 0;
    int Diamond = 0;

    void ParseData(const MMODataRow& pCollection) override;
};

class MMOTableLevelDiamond : public MMOTableBase<MMOTableLevelDiamond, MMODataLevelDiamond, int> {
public:
    static constexpr const char* kTypeName = "MMOTableLevelDiamond";
    const MMODataLevelDiamond* GetData(int pID) const override { return FindFirst(&MMODataLevelDiamond::Level, pID); }
};

}  // namespace lg
