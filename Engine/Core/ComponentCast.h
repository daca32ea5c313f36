#pragma once
// ComponentCast<T>(component): dynamic_cast<T*> for components, answered
// from a table after the first time.
//
// A dynamic_cast that misses compares type names as strings, once for each
// base it tries, and the component lookups of every frame (GetComponent, the
// UI pass, contact delivery) miss far more often than they hit. Whether a
// concrete type converts to T never changes, so each concrete component type
// gets a small number (its slot) when it is attached, and each T keeps one
// answer per slot.

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Component.h"

namespace lg {

namespace component_cast {
/// The slot of a concrete type: dense, from 0, the same for the whole run.
int SlotOf(const std::type_info& type);
/// The type behind a slot.
const std::type_info& TypeOf(int slot);
}  // namespace component_cast

template <typename T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    const int slot = c->TypeSlot();
    // Per thread, so a worker asking never races the main thread.
    thread_local std::vector<int8_t> known;  // 0 not asked, 1 converts, -1 does not
    if (slot >= int(known.size())) known.resize(size_t(slot) + 16, 0);
    int8_t& answer = known[size_t(slot)];
    if (answer < 0) return nullptr;
    T* cast = dynamic_cast<T*>(c);  // a hit is a cheap walk: the names match by address
    // Only a whole object answers for its type: one still being built or
    // torn down converts to its bases alone.
    if (answer == 0 && &typeid(*c) == &component_cast::TypeOf(slot)) answer = cast ? 1 : -1;
    return cast;
}

template <typename T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace lg
