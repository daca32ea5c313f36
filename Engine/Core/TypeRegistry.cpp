/*
 * Keeps the process-wide tables of component and record types that registrations fill and lookups
 * read. Components are found by name or by C++ type, records by C++ type. Field and operation
 * searches start at one type and climb its registered bases.
 */
#include "Engine/Core/TypeRegistry.h"

#include <map>

namespace lg {
namespace {

struct Tables {
    // Owns the component types, while byType only points at them. The transparent comparison lets
    // a string_view be looked up without building a string.
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    std::map<std::type_index, ComponentType*> byType;
    std::map<std::type_index, std::unique_ptr<RecordType>> records;
};

// Built on first use: registrations run from static initialisers in any order.
Tables& GetTables() {
    static Tables tables;
    return tables;
}

}  // namespace

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "no argument";
        case ArgKind::Bool: return "a bool";
        case ArgKind::Int: return "an int";
        case ArgKind::Float: return "a float";
        case ArgKind::String: return "a string";
        case ArgKind::Object: return "a path to an object";
        case ArgKind::List: return "a list of arguments";
    }
    return "?";
}

const ComponentType* ComponentType::Base() const {
    // The base is looked up at each call rather than when it is declared, so it may register after
    // the derived type. An unregistered base gives null and ends the chain.
    return mBase ? TypeRegistry::Find(*mBase) : nullptr;
}

const FieldInfo* ComponentType::FindField(std::string_view name) const {
    // The nearest type wins: a field declared again on a derived type hides the base's field of
    // that name.
    for (const ComponentType* t = this; t; t = t->Base())
        for (const auto& f : t->mFields)
            if (f.name == name) return &f;
    return nullptr;
}

const OperationInfo* ComponentType::FindOperation(std::string_view name) const {
    for (const ComponentType* t = this; t; t = t->Base())
        for (const auto& op : t->mOperations)
            if (op.name == name) return &op;
    return nullptr;
}

// A type whose instance test was never set matches nothing.
bool ComponentType::IsInstance(const Component& c) const { return mIsInstance && mIsInstance(c); }

const FieldInfo* RecordType::FindField(std::string_view name) const {
    for (const auto& f : mFields)
        if (f.name == name) return &f;
    return nullptr;
}

ComponentType& TypeRegistry::AddComponent(std::string name, std::type_index type) {
    Tables& t = GetTables();
    auto owned = std::make_unique<ComponentType>(name, type);
    // Taken before the move below empties `owned`; the object stays at its heap address, so the
    // reference holds.
    ComponentType& ref = *owned;
    t.byName[name] = std::move(owned);
    t.byType.insert_or_assign(type, &ref);
    return ref;
}

RecordType& TypeRegistry::AddRecord(std::string name, std::type_index type) {
    auto& slot = GetTables().records[type];
    // Registering the same C++ type again replaces its earlier record.
    slot = std::make_unique<RecordType>(std::move(name), type);
    return *slot;
}

const ComponentType* TypeRegistry::Find(std::string_view name) {
    auto& byName = GetTables().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second.get();
}

const ComponentType* TypeRegistry::Find(std::type_index type) {
    auto& byType = GetTables().byType;
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

const RecordType* TypeRegistry::FindRecord(std::type_index type) {
    auto& records = GetTables().records;
    auto it = records.find(type);
    return it == records.end() ? nullptr : it->second.get();
}

std::vector<std::string> TypeRegistry::ComponentNames() {
    std::vector<std::string> names;
    // The map's order makes the list sorted by name.
    for (const auto& [n, t] : GetTables().byName) names.push_back(n);
    return names;
}

}  // namespace lg
