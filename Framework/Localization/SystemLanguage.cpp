/*
 * Finds the system language tag from an installed source or the environment, keeps it, and cuts
 * tags down to their language part. SetSource drops the kept tag, so the next Tag call asks the
 * new source.
 */
#include "Framework/Localization/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace lg {
namespace {

SystemLanguage::Source& InstalledSource() {
    static SystemLanguage::Source source;
    return source;
}

std::optional<std::string>& Kept() {
    static std::optional<std::string> tag;
    return tag;
}

}  // namespace

std::string SystemLanguage::FromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

std::string SystemLanguage::Tag() {
    // The optional tells "not read yet" from an empty tag, so an empty answer is kept too.
    if (!Kept()) Kept() = InstalledSource() ? InstalledSource()() : FromEnvironment();
    return *Kept();
}

void SystemLanguage::SetSource(Source source) {
    InstalledSource() = std::move(source);
    Kept().reset();
}

std::string SystemLanguage::LanguageCode(std::string_view tag) {
    std::string code;
    for (char c : tag) {
        // The cast matters because isalpha is undefined for negative char values.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C" and "POSIX" name no language; neither does a code of one letter.
    if (code.size() < 2 || code == "posix") return {};
    return code;
}

}  // namespace lg
