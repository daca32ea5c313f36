/*
 * Checks the config sheets against a fixed table list and packs them into one binary block.
 * PackConfigFolder reads the sheets in ConfigTables order and hands them to PackConfigTables,
 * which matches sheet to table by index. Checks run from shape to meaning: header, cells and keys
 * first, then the rules across tables, and packing starts only when no new error was added.
 * Problems are collected rather than thrown, so one run reports as many as it can.
 */
#include "tools/config_packer/ConfigSheets.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <stdexcept>

#include "Engine/Text/Utf8.h"
#include "Framework/Config/DynamicPacket.h"
#include "Framework/Config/SheetGenCommonFunc.h"

namespace lg::tools {
namespace fs = std::filesystem;

// This list drives the checks and the byte layout alike: reordering tables or columns, or changing
// a type, changes the packed file, and its reader has to change with it.
const std::vector<TableSpec>& ConfigTables() {
    static const std::vector<TableSpec> tables = {
        {"GameData", {{"key", ColumnType::Text, true}, {"value", ColumnType::Text, false}}},
        {"Language",
         {{"Id", ColumnType::Text, true},
          {"Chinese", ColumnType::Text, true},
          {"English", ColumnType::Text, true},
          {"Japanese", ColumnType::Text, true},
          {"Korean", ColumnType::Text, true}}},
        {"Level",
         {{"levelId", ColumnType::Int, true},
          {"templateName", ColumnType::Text, true},
          {"extraText", ColumnType::Text, false},
          {"titleKey", ColumnType::Text, true},
          {"countdownSeconds", ColumnType::Int, true}}},
    };
    return tables;
}

namespace {

// Writes a byte count, then the bytes. The count is of UTF-8 bytes and not characters, so "é" is
// written with length 2; an empty cell is a zero count with no bytes after it.
void WritePacketString(DynamicPacket& packet, const std::string& text) {
    packet.PackWrite(int32_t(text.size()));
    packet.PackWrite(std::vector<uint8_t>(text.begin(), text.end()), int32_t(text.size()));
}

// Names and order must both match, because cells are later packed by position and not looked up by
// column name.
bool CheckHeader(const Sheet& sheet, const TableSpec& spec, std::vector<std::string>& errors) {
    std::vector<std::string> expected;
    for (const ColumnSpec& c : spec.columns) expected.emplace_back(c.name);
    if (sheet.columns == expected) return true;
    errors.push_back(fmt::format("{}: the columns must be exactly: {}", sheet.name, fmt::join(expected, ", ")));
    return false;
}

// One row's cells checked against its table; the key column is the first.
void CheckRow(const Sheet& sheet, const TableSpec& spec, const SheetRow& row, std::vector<std::string>& errors) {
    auto where = [&](const char* column) { return fmt::format("{}:{}: {}", sheet.name, row.line, column); };
    if (row.cells.size() != spec.columns.size()) {
        errors.push_back(fmt::format("{}:{}: {} cells, the table has {} columns", sheet.name, row.line,
                                     row.cells.size(), spec.columns.size()));
        // With the wrong number of cells, no cell can be paired with its column, so the row gets
        // this one message and no others.
        return;
    }
    for (size_t i = 0; i < spec.columns.size(); ++i) {
        const ColumnSpec& column = spec.columns[i];
        const std::string& cell = row.cells[i];
        if (column.required && cell.empty()) errors.push_back(where(column.name) + " is blank");
        // A blank cell skips the number check, so a required one is reported once as blank and not
        // a second time as a bad number.
        if (column.type == ColumnType::Int && !cell.empty()) {
            try {
                SheetGenCommonFunc::ParseInt(cell);
            } catch (const std::exception&) {
                errors.push_back(fmt::format("{}: '{}' is not a whole number", where(column.name), cell));
            }
        }
    }
}

void CheckKeys(const Sheet& sheet, std::vector<std::string>& errors) {
    std::map<std::string, int> firstLine;
    for (const SheetRow& row : sheet.rows) {
        if (row.cells.empty()) continue;
        auto [it, fresh] = firstLine.emplace(row.cells[0], row.line);
        if (!fresh)
            errors.push_back(fmt::format("{}:{}: key '{}' repeats line {}", sheet.name, row.line, row.cells[0],
                                         it->second));
    }
}

// Rules that tie tables together or give a value its meaning.
void CheckMeaning(const std::map<std::string, const Sheet*>& byName, std::vector<std::string>& errors) {
    // Language keys are gathered first so that each Level title can be looked up among them.
    // Columns are read by position here: in Level, 0 is levelId, 3 is titleKey and 4 is
    // countdownSeconds.
    std::set<std::string> textIds;
    for (const SheetRow& row : byName.at("Language")->rows)
        if (!row.cells.empty()) textIds.insert(row.cells[0]);
    const Sheet& level = *byName.at("Level");
    for (const SheetRow& row : level.rows) {
        if (row.cells.size() != 5) continue;
        if (!row.cells[3].empty() && !textIds.count(row.cells[3]))
            errors.push_back(fmt::format("{}:{}: titleKey '{}' has no Language row", level.name, row.line, row.cells[3]));
        try {
            if (SheetGenCommonFunc::ParseInt(row.cells[0]) <= 0)
                errors.push_back(fmt::format("{}:{}: levelId must be above 0", level.name, row.line));
            if (SheetGenCommonFunc::ParseInt(row.cells[4]) <= 0)
                errors.push_back(fmt::format("{}:{}: countdownSeconds must be above 0", level.name, row.line));
        } catch (const std::exception&) {
            // reported as not a whole number already
        }
    }
}

}  // namespace

std::optional<std::vector<uint8_t>> PackConfigTables(const std::vector<Sheet>& sheets, std::vector<std::string>& errors) {
    const std::vector<TableSpec>& tables = ConfigTables();
    // The caller's list may already hold messages, so failure is judged by growth past this size
    // and not by the list being non-empty.
    size_t before = errors.size();
    if (sheets.size() != tables.size()) {
        errors.push_back(fmt::format("{} sheets given, the file has {} tables", sheets.size(), tables.size()));
        return std::nullopt;
    }
    std::map<std::string, const Sheet*> byName;
    for (size_t t = 0; t < tables.size(); ++t) {
        // Keyed by the table's name, since a sheet's own name is its file name: CheckMeaning asks
        // for "Level", while the sheet read from disk is called "Level.tsv".
        byName[tables[t].name] = &sheets[t];
        // A wrong header makes the row checks meaningless for this sheet, but the loop goes on so
        // the other sheets are still checked.
        if (!CheckHeader(sheets[t], tables[t], errors)) continue;
        for (const SheetRow& row : sheets[t].rows) CheckRow(sheets[t], tables[t], row, errors);
        CheckKeys(sheets[t], errors);
    }
    // CheckMeaning and the packing below index cells by fixed position, so they run only after
    // headers and cell counts have passed.
    if (errors.size() != before) return std::nullopt;
    CheckMeaning(byName, errors);
    if (errors.size() != before) return std::nullopt;

    DynamicPacket packet;
    packet.PackWrite(std::vector<uint8_t>(std::begin(kConfigFileMagic), std::end(kConfigFileMagic)), 4);
    for (size_t t = 0; t < tables.size(); ++t) {
        // Each table is its row count followed by the cells row by row. No names or types are
        // stored, so a reader needs the same table and column order to find its place.
        packet.PackWrite(int32_t(sheets[t].rows.size()));
        for (const SheetRow& row : sheets[t].rows) {
            for (size_t i = 0; i < tables[t].columns.size(); ++i) {
                // The Int columns are all required and were parsed once in CheckRow, so no blank
                // or malformed number gets this far.
                if (tables[t].columns[i].type == ColumnType::Int)
                    packet.PackWrite(int32_t(SheetGenCommonFunc::ParseInt(row.cells[i])));
                else
                    WritePacketString(packet, row.cells[i]);
            }
        }
    }
    return packet.ToArray();
}

std::optional<std::vector<uint8_t>> PackConfigFolder(const fs::path& dir, std::vector<std::string>& errors) {
    size_t before = errors.size();
    std::set<std::string> known;
    std::vector<Sheet> sheets;
    for (const TableSpec& table : ConfigTables()) {
        known.insert(std::string(table.name) + ".tsv");
        // A sheet that fails to read is left out, which would shift later sheets onto the wrong
        // tables. ReadSheet adds an error in that case, and the check before PackConfigTables
        // stops the run.
        if (std::optional<Sheet> sheet = ReadSheet(dir / (std::string(table.name) + ".tsv"), errors))
            sheets.push_back(std::move(*sheet));
    }
    std::error_code ec;
    // The error_code forms keep a folder that cannot be listed from throwing; the loop ends and
    // the reason is reported after it.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (it->path().extension() == ".tsv" && !known.count(name))
            errors.push_back(fmt::format("{}: no table of that name; the file has: {}", name, fmt::join(known, ", ")));
    }
    if (ec) errors.push_back(fmt::format("{}: cannot list the folder: {}", dir.string(), ec.message()));
    if (errors.size() != before) return std::nullopt;
    return PackConfigTables(sheets, errors);
}

}  // namespace lg::tools
