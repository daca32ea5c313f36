/*
 * Turns the bytes of a properties file into an ordered list of key and value texts. Load reads the
 * whole file and hands it to Parse, which cleans the text, cuts it into lines and stores each
 * accepted line through Put.
 */
#include "SDK/Config/ORVProperties.h"

#include "Engine/Storage/AtomicFile.h"
#include "Engine/Text/Utf8.h"
#include "Framework/Config/BlankText.h"

namespace lg {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A linear search keeps first-appearance order: a=1, b=2, a=3 ends as a=3, b=2.
void Put(PropertiesMap& map, std::string key, std::string value) {
    for (auto& [k, v] : map)
        if (k == key) {
            v = std::move(value);
            return;
        }
    map.emplace_back(std::move(key), std::move(value));
}

}  // namespace

PropertiesMap ORVProperties::Parse(std::string_view raw) {
    // Left in place, the mark would become part of the first key, or hide a leading '#'.
    if (raw.starts_with(kBom)) raw.remove_prefix(kBom.size());
    const std::string text = utf8::Sanitize(raw);
    PropertiesMap map;
    map.reserve(16);
    size_t start = 0;
    // A last line without '\n' sets end to the size and start one past it, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = Trim(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#' || line.front() == '!') continue;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            Put(map, std::string(line), std::string(kBlankText));
        } else if (line.find('=', eq + 1) == std::string_view::npos) {
            // "=x" is accepted with an empty key, and "x=" with an empty value.
            Put(map, std::string(Trim(line.substr(0, eq))), std::string(Trim(line.substr(eq + 1))));
        }
        // More than one '=': the value cannot be told from the key; skipped.
    }
    return map;
}

PropertiesMap ORVProperties::Load(const std::string& file) {
    std::string error;
    std::optional<std::string> bytes = AtomicFile::Read(file, error);
    if (!bytes) return {};
    return Parse(*bytes);
}

}  // namespace lg
