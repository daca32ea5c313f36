/*
 * Keeps one process-wide map from enumeration type to its table, guarded by a mutex, and searches
 * a table in listing order.
 */
#include "Engine/Core/EnumInfo.h"

#include <map>
#include <mutex>

namespace lg {
namespace {
std::map<std::type_index, EnumTable>& Tables() {
    // Built on first use, so registrars running during static initialisation in other source files
    // find it ready.
    static std::map<std::type_index, EnumTable> tables;
    return tables;
}
std::mutex& TablesMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

const std::string* EnumTable::NameOf(int64_t value) const {
    // When two names share a value, the first one listed wins.
    for (const auto& [n, v] : values)
        if (v == value) return &n;
    return nullptr;
}

std::optional<int64_t> EnumTable::ValueOf(std::string_view name) const {
    for (const auto& [n, v] : values)
        if (n == name) return v;
    return std::nullopt;
}

std::string EnumTable::List() const {
    std::string s;
    for (const auto& [n, v] : values) {
        if (!s.empty()) s += ", ";
        s += n;
    }
    return s;
}

void EnumInfo::Register(std::type_index type, EnumTable table) {
    std::lock_guard lock(TablesMutex());
    Tables()[type] = std::move(table);
}

const EnumTable* EnumInfo::Find(std::type_index type) {
    std::lock_guard lock(TablesMutex());
    auto it = Tables().find(type);
    // Map nodes stay put when other types are added, so the pointer remains usable after the lock
    // is released.
    return it == Tables().end() ? nullptr : &it->second;
}

}  // namespace lg
