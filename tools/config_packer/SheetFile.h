#pragma once
// A sheet source: one table as tab-separated text. The first line that is
// not blank and not a comment (a line starting with '#') names the columns;
// every later such line is one row. A cell may hold the escapes \n, \t and
// \\ for a line break, a tab and a backslash.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lg::tools {

struct SheetRow {
    int line = 0;  // 1-based line in the file, for messages
    std::vector<std::string> cells;
};

struct Sheet {
    std::string name;  // the file name, for messages
    std::vector<std::string> columns;
    std::vector<SheetRow> rows;
};

/// Parses sheet text; problems go to `errors` as "name:line: what".
std::optional<Sheet> ParseSheet(const std::string& text, const std::string& name, std::vector<std::string>& errors);
std::optional<Sheet> ReadSheet(const std::filesystem::path& file, std::vector<std::string>& errors);

}  // namespace lg::tools
