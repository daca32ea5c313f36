/*
 * Numbers component types from 0 in the order they are first asked for, and maps each number back
 * to its type, under one lock.
 */
#include "Engine/Core/ComponentCast.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace lg::component_cast {

namespace {

struct Slots {
    std::mutex guard;
    std::unordered_map<std::type_index, int> byType;
    std::vector<const std::type_info*> types;

    static Slots& Get() {
        static Slots slots;
        return slots;
    }
};

}  // namespace

int SlotOf(const std::type_info& type) {
    Slots& s = Slots::Get();
    std::lock_guard lock(s.guard);
    // A known type keeps its number; with two types stored, a new one gets 2, its index in types.
    auto [it, added] = s.byType.emplace(std::type_index(type), int(s.types.size()));
    if (added) s.types.push_back(&type);
    return it->second;
}

const std::type_info& TypeOf(int slot) {
    Slots& s = Slots::Get();
    std::lock_guard lock(s.guard);
    // A number not given out throws std::out_of_range.
    return *s.types.at(size_t(slot));
}

}  // namespace lg::component_cast
