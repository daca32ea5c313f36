/*
 * Writes finish entries and reads them back. Make joins the four fields in the order Parse
 * expects; Parse splits the text with Fields, converts the numbers with WholeNumber, and refuses
 * the whole entry when one field fails.
 */
#include "MMO/Data/MMOFinishEntry.h"

#include <charconv>
#include <vector>

#include "MMO/Core/MMOTextFormat.h"
#include "MMO/Core/MMOTexts.h"

namespace lg {
namespace {

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "45x" stops early, " 45" and "+45" do not start one,
    // and a value beyond int sets an error. A leading minus is accepted.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> Fields(std::string_view text) {
    const std::string_view sep = MMOTexts::kFinishSeparator;
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        size_t at = text.find(sep, start);
        // Empty fields are kept, so "101__45" gives three and an empty text gives one. The views
        // point into the caller's text, which must outlive them.
        fields.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return fields;
        start = at + sep.size();
    }
}

}  // namespace

std::string MMOFinishEntry::Make(int pTaskID, MMOTaskType pType, const MMODate& pDate) {
    const std::string sep = MMOTexts::kFinishSeparator;
    return MMOTextFormat::ToText(pTaskID) + sep + std::string(MMOTaskTypeName(pType)) + sep +
           MMOTextFormat::ToText(pDate.dayOfYear) + sep + MMOTextFormat::ToText(pDate.year);
}

std::optional<MMOFinishEntry> MMOFinishEntry::Parse(std::string_view pText) {
    const std::vector<std::string_view> fields = Fields(pText);
    if (fields.size() != 3 && fields.size() != 4) return std::nullopt;
    std::optional<int> id = WholeNumber(fields[0]);
    std::optional<int> day = WholeNumber(fields[2]);
    if (!id || !day || fields[1].empty()) return std::nullopt;
    MMOFinishEntry entry{*id, std::string(fields[1]), *day, std::nullopt};
    if (fields.size() == 4) {
        // A bad year refuses the entry; with Year left empty it would pass for the older form and
        // match its day in any year.
        entry.Year = WholeNumber(fields[3]);
        if (!entry.Year) return std::nullopt;
    }
    return entry;
}

}  // namespace lg
