/*
 * Cleans typed names and codes, and fills "{0}" in texts. Both cleaners decode the raw bytes to
 * code points first, so tests, trims and length limits work on whole characters, and they encode
 * back to UTF-8 at the end.
 */
#include "MMO/Core/MMOInputText.h"

#include "Engine/Text/Utf8.h"

namespace lg {
namespace {

std::u32string WithoutControls(std::string_view raw) {
    std::u32string out;
    for (char32_t c : utf8::Decode(raw))
        if (!MMOInputText::IsControl(c)) out += c;
    return out;
}

// Tabs and line breaks are absent because WithoutControls has dropped them before this is asked.
bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\u00A0' || c == U'\u3000' || (c >= U'\u2000' && c <= U'\u200B') || c == U'\uFEFF';
}

std::u32string ReplaceAll(std::u32string text, const std::u32string& what, const std::u32string& with) {
    // An empty search text would match at the same place forever, and the loop below would never
    // end.
    if (what.empty()) return text;
    std::u32string out;
    size_t i = 0;
    for (size_t at = text.find(what); at != std::u32string::npos; at = text.find(what, i)) {
        out.append(text, i, at - i);
        out += with;
        i = at + what.size();
    }
    out.append(text, i, std::u32string::npos);
    return out;
}

}  // namespace

bool MMOInputText::IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

std::string MMOInputText::CleanName(std::string_view pRaw) {
    std::u32string name =
        ReplaceAll(WithoutControls(pRaw), utf8::Decode(kNameRemovedText), utf8::Decode(kNameReplacement));
    // Cut after the replacement, so the limit applies to the final text and not to what was typed.
    if (name.size() > size_t(kNameMaxLength)) name.resize(size_t(kNameMaxLength));
    return utf8::Encode(name);
}

std::string MMOInputText::CleanCode(std::string_view pRaw) {
    std::u32string code = WithoutControls(pRaw);
    size_t begin = 0;
    size_t end = code.size();
    while (begin < end && IsBlank(code[begin])) ++begin;
    while (end > begin && IsBlank(code[end - 1])) --end;
    // Trimmed before it is cut: two blanks and then 20 letters give begin 2 and end 22, and the
    // first 16 letters are kept.
    code = code.substr(begin, std::min(end - begin, size_t(kCodeMaxLength)));
    return utf8::Encode(code);
}

std::string MMOInputText::FillFirstArgument(std::string_view pText, std::string_view pArgument) {
    static constexpr std::string_view kToken = "{0}";
    std::string out;
    size_t i = 0;
    // The search runs over pText and never over the output, so a "{0}" inside the argument is left
    // as it is.
    for (size_t at = pText.find(kToken); at != std::string_view::npos; at = pText.find(kToken, i)) {
        out.append(pText.substr(i, at - i));
        out.append(pArgument);
        i = at + kToken.size();
    }
    out.append(pText.substr(i));
    return out;
}

}  // namespace lg
