#pragma once
// ComponentCast<T>(component): dynamic_cast<T*> for components, answered
// from a table after the first time.
//
// A dynamic_cast that misses compares type names as strings, once for each
// base it tries, and the component lookups of every frame (GetComponent, the
// UI pass, contact delivery) miss far more often than they hit. Whether a
// concrete type converts to T never changes, so each concrete component type
// gets a small number (its slot) when it is attached, and each T keeps one
// answer per slot: no, or yes and where the T part lies.

#include <cstddef>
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
    // Within a whole object of one concrete type, the T part always sits at
    // the same distance from the Component part, so a hit is that step.
    struct Answer {
        const std::type_info* type = nullptr;  // the concrete type, once answered
        std::ptrdiff_t offset = 0;              // from the Component part to the T part
        int8_t converts = 0;                    // 0 not asked, 1 converts, -1 does not
    };
    // Per thread, so a worker asking never races the main thread.
    thread_local std::vector<Answer> known;
    if (slot >= int(known.size())) known.resize(size_t(slot) + 16);
    Answer& answer = known[size_t(slot)];
    if (answer.converts < 0) return nullptr;
    const std::type_info& type = typeid(*c);
    // Only a whole object answers for its type: one still being built or
    // torn down converts to its bases alone.
    if (answer.converts > 0 && &type == answer.type)
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + answer.offset);
    T* cast = dynamic_cast<T*>(c);
    if (answer.converts == 0 && &type == &component_cast::TypeOf(slot)) {
        answer.type = &type;
        answer.converts = cast ? 1 : -1;
        if (cast) answer.offset = reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c);
    }
    return cast;
}

template <typename T>
const T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace lg
