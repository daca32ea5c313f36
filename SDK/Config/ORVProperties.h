#pragma once
// Reads a key-value properties file: one "key = value" per line, blanks
// around either side trimmed, so CR LF files read as LF ones. A line with
// a key alone has the blank text as its value; a line with more than one
// "=" is skipped; a later line replaces an earlier one of the same key in
// its place. Lines starting with '#' or '!' are comments, as in every
// properties file. A UTF-8 byte-order mark is skipped.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lg {

/// Keys and values in the order the keys first appear.
using PropertiesMap = std::vector<std::pair<std::string, std::string>>;

class ORVProperties {
public:
    /// The file's entries; empty when it is missing or cannot be read.
    static PropertiesMap Load(const std::string& file);
    /// The same rules over text already read.
    static PropertiesMap Parse(std::string_view text);
};

}  // namespace lg
