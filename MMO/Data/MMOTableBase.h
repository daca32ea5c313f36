#pragma once
// Base of the module's tables. A table is one readable data file,
// MMOTexts::kTableFolder + TTable::kTypeName (.json), laid out like the
// sheet it was made from: the column names, then one list of cells per row.
//
//   {"columns": ["Level", "Diamond"], "rows": [[1, 100], [2, 100]]}
//
// It is read once, at the first Instance, and held for the process; rows
// never change after that, so callers may keep a pointer to a row. A missing
// or unreadable file gives one log line and an empty table (every lookup
// then answers nothing, and callers check). Main thread only.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonStoreFile.h"
#include "Engine/Core/Resources.h"
#include "MMO/Core/MMOTexts.h"
#include "MMO/Data/MMODataRow.h"

namespace lg {

template <typename TTable, typename TData, typename TKey>
class MMOTableBase {
public:
    virtual ~MMOTableBase() = default;

    static TTable& Instance() {
        if (!mInstance) {
            mInstance = std::make_unique<TTable>();
            mInstance->ParseExcel(Path());
        }
        return *mInstance;
    }
    static std::string Path() { return std::string(MMOTexts::kTableFolder) + TTable::kTypeName; }
    /// Drops the table; the next Instance reads the file again (tests, tools).
    static void Unload() { mInstance.reset(); }

    /// The first row, in table order, whose key is pID; null when none.
    virtual const TData* GetData(TKey pID) const = 0;
    int Count() const { return int(mDataList.size()); }
    /// The row at pIndex clamped into the table; null only for an empty table.
    const TData* Item(int pIndex) const {
        if (mDataList.empty()) return nullptr;
        return &mDataList[size_t(std::clamp(pIndex, 0, Count() - 1))];
    }
    /// The rows in table order (a new list of the same rows).
    std::vector<const TData*> GetAll() const {
        std::vector<const TData*> all;
        for (const TData& row : mDataList) all.push_back(&row);
        return all;
    }
    const std::vector<std::string>& Columns() const { return mColumns; }

    /// Fills the table from the data file at pFilePath (a resource path); a
    /// file without rows leaves the table as it was.
    void ParseExcel(std::string_view pFilePath) {
        Log::Debug("Module table {}", pFilePath);
        int colNum = 0;
        int rowNum = 0;
        std::optional<std::vector<MMODataRow>> rows = ReadExcelContext(pFilePath, colNum, rowNum);
        Log::Debug("{} columns {} rows {}", TTable::kTypeName, colNum, rowNum);
        if (rows) Fill(*rows);
    }

    /// Fills the table from sheet rows, the column names first (row 0 alone
    /// gives no rows); nothing at all leaves the table as it was.
    void Fill(const std::vector<MMODataRow>& pSheet) {
        if (pSheet.empty()) return;
        mColumns = pSheet[0];
        mDataList.clear();
        mDataList.reserve(pSheet.size() - 1);
        for (size_t i = 1; i < pSheet.size(); ++i) {
            TData row;
            row.ParseData(pSheet[i]);
            mDataList.push_back(std::move(row));
        }
    }

    /// The sheet's rows, the column names first, every cell as text (a
    /// number as it is written in the file). Nothing, with one log line, for
    /// a missing or unreadable file.
    static std::optional<std::vector<MMODataRow>> ReadExcelContext(std::string_view pFilePath, int& pColNum,
                                                                   int& pRowNum) {
        pColNum = 0;
        pRowNum = 0;
        if (!Resources::Exists<JsonAsset>(pFilePath)) {
            Log::Warn("Module table '{}' not found; the table is empty", pFilePath);
            return std::nullopt;
        }
        std::string error;
        std::shared_ptr<const JsonAsset> asset = Resources::Load<JsonAsset>(pFilePath, &error);
        if (!asset) {
            Log::Error("{}; the table is empty", error);
            return std::nullopt;
        }
        const nlohmann::json& j = asset->json;
        auto columns = j.find("columns");
        auto rows = j.find("rows");
        if (!j.is_object() || columns == j.end() || rows == j.end() || !columns->is_array() || !rows->is_array()) {
            Log::Error("Module table '{}' has no \"columns\" and \"rows\" lists; the table is empty", pFilePath);
            return std::nullopt;
        }
        std::vector<MMODataRow> out;
        out.push_back(Cells(*columns));
        for (const nlohmann::json& row : *rows) out.push_back(Cells(row));
        pColNum = int(out[0].size());
        pRowNum = int(out.size());
        return out;
    }

protected:
    /// The first row whose `key` field equals pID.
    template <typename M>
    const TData* FindFirst(M TData::*key, const M& pID) const {
        for (const TData& row : mDataList)
            if (row.*key == pID) return &row;
        return nullptr;
    }

    std::vector<TData> mDataList;
    std::vector<std::string> mColumns;

private:
    // A cell's text: a text as it is, anything else as JSON writes it; a row
    // that is not a list has no cells.
    static MMODataRow Cells(const nlohmann::json& row) {
        MMODataRow cells;
        if (!row.is_array()) return cells;
        for (const nlohmann::json& cell : row) cells.push_back(cell.is_string() ? cell.get<std::string>() : DumpJson(cell));
        return cells;
    }

    static inline std::unique_ptr<TTable> mInstance;
};

}  // namespace lg
