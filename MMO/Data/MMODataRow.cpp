/*
 * Reads one cell of a sheet row as a number or a text, so that a short row or a malformed number
 * becomes a default instead of an error.
 */
#include "MMO/Data/MMODataRow.h"

#include <stdexcept>

#include "Framework/Config/SheetGenCommonFunc.h"

namespace lg {

int MMODataBase::CellInt(const MMODataRow& pRow, size_t pColumn) {
    if (pColumn >= pRow.size()) return 0;
    return SheetGenCommonFunc::TryParseInt(pRow[pColumn]).value_or(0);
}

float MMODataBase::CellFloat(const MMODataRow& pRow, size_t pColumn) {
    if (pColumn >= pRow.size()) return 0.0f;
    // ParseFloat reports bad text by throwing, so the catch supplies the 0 that value_or gives in
    // CellInt.
    try {
        return SheetGenCommonFunc::ParseFloat(pRow[pColumn]);
    } catch (const std::exception&) {
        return 0.0f;
    }
}

std::string MMODataBase::CellText(const MMODataRow& pRow, size_t pColumn) {
    return pColumn < pRow.size() ? pRow[pColumn] : std::string();
}

}  // namespace lg
