/*
 * Keeps one language string for the whole process behind a mutex, and falls back to it when a
 * style names no language.
 */
#include "Engine/Text/TextLanguage.h"

#include <mutex>

namespace lg {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::string& Value() {
    static std::string v = "en";
    return v;
}
}  // namespace

std::string TextLanguage::Current() {
    std::lock_guard lock(Mutex());
    // Copied out while the lock is held.
    return Value();
}

void TextLanguage::SetCurrent(std::string language) {
    std::lock_guard lock(Mutex());
    Value() = std::move(language);
}

std::string TextLanguage::Resolve(const std::string& styleLanguage) {
    return styleLanguage.empty() ? Current() : styleLanguage;
}

}  // namespace lg
