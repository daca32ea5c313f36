/*
 * Maps enumeration values to names and back through a table looked up by type. The macro defines a
 * static registrar whose constructor fills the table before main in an ordinary program, and the
 * templates cast between the enumeration and the int64_t stored there. An unregistered type is no
 * error: naming falls back to the number and parsing gives none.
 */
#pragma once
// Names of enumeration values, registered once per enumeration type, for
// templates (values by name) and log lines.
//
//   LG_REGISTER_ENUM(TagType, {{"Rock", TagType::Rock}, {"Bomb", TagType::Bomb}});

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace lg {

struct EnumTable {
    std::string typeName;
    std::vector<std::pair<std::string, int64_t>> values;

    const std::string* NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;
    /// "A, B, C" for error messages.
    std::string List() const;
};

class EnumInfo {
public:
    static void Register(std::type_index type, EnumTable table);
    static const EnumTable* Find(std::type_index type);

    template <typename E>
    static std::string Name(E value) {
        if (const EnumTable* t = Find(typeid(E)))
            if (const std::string* n = t->NameOf(int64_t(value))) return *n;
        // Reached for an unregistered type and for a value its table lacks, so a log line still
        // shows something.
        return std::to_string(int64_t(value));
    }
    template <typename E>
    static std::optional<E> Parse(std::string_view name) {
        if (const EnumTable* t = Find(typeid(E)))
            if (auto v = t->ValueOf(name)) return E(*v);
        return std::nullopt;
    }
};

template <typename E>
struct EnumRegistrar {
    EnumRegistrar(const char* typeName, std::initializer_list<std::pair<const char*, E>> values) {
        EnumTable table{typeName, {}};
        for (const auto& [n, v] : values) table.values.emplace_back(n, int64_t(v));
        EnumInfo::Register(typeid(E), std::move(table));
    }
};

}  // namespace lg

// Two steps are needed: ## does not expand its operands, so the outer macro lets __COUNTER__
// become a number first.
#define LG_ENUM_CONCAT_(a, b) a##b
#define LG_ENUM_CONCAT(a, b) LG_ENUM_CONCAT_(a, b)
// The list is variadic because the commas inside its braces would otherwise split it into several
// macro arguments.
#define LG_REGISTER_ENUM(E, ...)                                                           \
    static const ::lg::EnumRegistrar<E> LG_ENUM_CONCAT(lgEnumRegistrar_, __COUNTER__)(#E, \
                                                                                   __VA_ARGS__)
