#pragma once
// One sheet row of a module table, its cells addressed by column index from
// 0, and the row base that fills itself from one. Cells are texts as a
// sheet gives them; a number cell that does not parse, or a cell the row
// does not have, reads as 0. Numbers are plain decimal with a point,
// whatever the machine's locale.

#include <string>
#include <vector>

namespace lg {

using MMODataRow = std::vector<std::string>;

class MMODataBase {
public:
    virtual ~MMODataBase() = default;
    /// Sets every field to its default, then reads its column.
    virtual void ParseData(const MMODataRow& pCollection) = 0;

protected:
    static int CellInt(const MMODataRow& pRow, size_t pColumn);
    static float CellFloat(const MMODataRow& pRow, size_t pColumn);
    static std::string CellText(const MMODataRow& pRow, size_t pColumn);
};

}  // namespace lg
