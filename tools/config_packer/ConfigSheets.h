#pragma once
// The config table file made from its sheet sources: which sheets there are,
// what columns each must have, and how the rows become the binary file that
// ConfigManager reads (docs/data.md).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/config_packer/SheetFile.h"

namespace lg::tools {

enum class ColumnType { Text, Int };

struct ColumnSpec {
    const char* name;
    ColumnType type;
    bool required;  // a blank cell is an error
};

struct TableSpec {
    const char* name;  // the sheet file is <name>.tsv
    std::vector<ColumnSpec> columns;
};

/// The tables in file order, with the columns in row order.
const std::vector<TableSpec>& ConfigTables();

/// The header bytes at the start of the file (the reader skips them).
inline constexpr char kConfigFileMagic[4] = {'L', 'G', 'C', '1'};

/// Checks the sheets (one per table, in ConfigTables() order) and packs them.
/// Nothing when there are errors; each is one line in `errors`.
std::optional<std::vector<uint8_t>> PackConfigTables(const std::vector<Sheet>& sheets, std::vector<std::string>& errors);

/// Reads <dir>/<table>.tsv for every table and packs them. Unknown .tsv files
/// in the folder are errors: a table the reader does not know would be lost.
std::optional<std::vector<uint8_t>> PackConfigFolder(const std::filesystem::path& dir, std::vector<std::string>& errors);

}  // namespace lg::tools
