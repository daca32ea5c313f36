#pragma once
// Reads XML property lists: a <plist> holding one value of <dict> (with
// <key>s), <array>, <string>, <integer>, <real>, <true/>, <false/>, <date>
// (ISO 8601, UTC) and <data> (Base64). The reader takes what such files
// hold and nothing more: the XML declaration, a doctype, comments, the five
// named entities, character references and CDATA sections. A file is
// outside input: anything else is a clear error, never a crash.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Storage/PropertyValue.h"

namespace lg {

class PropertyList {
public:
    /// How deep arrays and dictionaries may nest.
    static constexpr int kMaxDepth = 64;

    /// The top value of the document; none with the reason in `error`.
    static std::optional<PropertyValue> Parse(std::string_view xml, std::string& error);
    /// Reads the file (a UTF-8 byte-order mark is skipped) and parses it.
    static std::optional<PropertyValue> ReadFile(const std::filesystem::path& file, std::string& error);
};

}  // namespace lg
