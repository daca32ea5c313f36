/*
 * Turns tab-separated text into a Sheet with a header and numbered rows. Each line is split at its
 * tabs first and its cells are unescaped afterwards, so an escaped tab stays inside its cell.
 * Parsing carries on past a bad cell to collect further errors, but a sheet is returned only when
 * none were added.
 */
#include "tools/config_packer/SheetFile.h"

#include <fmt/format.h>

#include <sstream>

#include "Engine/Core/Resources.h"
#include "Engine/Text/Utf8.h"

namespace lg::tools {
namespace {

std::optional<std::string> Unescape(const std::string& cell, std::string& error) {
    std::string out;
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            out += cell[i];
            continue;
        }
        // The zero character stands for "nothing follows", which gives a lone backslash at the end
        // of a cell its own message.
        char next = i + 1 < cell.size() ? cell[i + 1] : '\0';
        switch (next) {
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        default:
            error = next ? fmt::format("unknown escape '\\{}'", next) : "a backslash at the end of a cell";
            return std::nullopt;
        }
        ++i;
    }
    return out;
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    size_t start = 0;
    // Runs one past the last character so the final cell is pushed too. Empty cells are kept: "a",
    // two tabs and "b" give three cells, and a trailing tab gives an empty last one.
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || line[i] == '\t') {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return cells;
}

}  // namespace

std::optional<Sheet> ParseSheet(const std::string& text, const std::string& name, std::vector<std::string>& errors) {
    size_t before = errors.size();
    Sheet sheet;
    sheet.name = name;
    if (!utf8::IsValid(text)) errors.push_back(fmt::format("{}: not valid UTF-8 text", name));
    std::istringstream in(text);
    std::string line;
    bool haveHeader = false;
    // The number rises for skipped lines as well, so messages match the line an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        // getline leaves the carriage return of a CRLF file, which would otherwise end up in the
        // last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A line of only spaces and tabs counts as blank, so a row cannot consist of empty cells
        // alone. The '#' must be the very first character.
        if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#') continue;
        std::vector<std::string> cells = SplitTabs(line);
        for (std::string& cell : cells) {
            std::string error;
            std::optional<std::string> value = Unescape(cell, error);
            if (!value) errors.push_back(fmt::format("{}:{}: {}", name, number, error));
            else cell = std::move(*value);
        }
        if (!haveHeader) {
            sheet.columns = std::move(cells);
            haveHeader = true;
        } else {
            sheet.rows.push_back({number, std::move(cells)});
        }
    }
    if (!haveHeader) errors.push_back(fmt::format("{}: no header line naming the columns", name));
    if (errors.size() != before) return std::nullopt;
    return sheet;
}

std::optional<Sheet> ReadSheet(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::optional<std::string> text = Resources::ReadFile(file);
    if (!text) {
        errors.push_back(fmt::format("{}: cannot be read", file.string()));
        return std::nullopt;
    }
    return ParseSheet(*text, file.filename().string(), errors);
}

}  // namespace lg::tools
