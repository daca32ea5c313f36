#pragma once
// Which of the physics callbacks (Component::OnContactEnter and the five
// others) a component type overrides. It is told from the type itself where
// components are made (AddComponent, the type registry's factory), so the
// physics can leave out the components, and the touches, that nobody hears.
// A type never made that way counts as hearing all six.

#include <concepts>
#include <cstdint>
#include <typeinfo>

#include "Engine/Core/Component.h"

namespace lg::physics_callbacks {

enum : uint8_t {
    kContactEnter = 1 << 0,
    kContactStay = 1 << 1,
    kContactExit = 1 << 2,
    kTriggerEnter = 1 << 3,
    kTriggerStay = 1 << 4,
    kTriggerExit = 1 << 5,
    kAll = 0x3f,
};

/// The callbacks T overrides. Naming a member through T gives a pointer of
/// Component's own member type unless some class from Component down to T
/// declares it again; one that T cannot name (declared private, or
/// overloaded) counts as overridden.
template <typename T>
constexpr uint8_t OverriddenBy() {
    using Solid = void (Component::*)(const Contact2D&);
    using Trigger = void (Component::*)(Collider2D&);
    uint8_t hooks = 0;
    if (!requires { requires std::same_as<decltype(&T::OnContactEnter), Solid>; })
        hooks |= kContactEnter;
    if (!requires { requires std::same_as<decltype(&T::OnContactStay), Solid>; })
        hooks |= kContactStay;
    if (!requires { requires std::same_as<decltype(&T::OnContactExit), Solid>; })
        hooks |= kContactExit;
    if (!requires { requires std::same_as<decltype(&T::OnTriggerEnter), Trigger>; })
        hooks |= kTriggerEnter;
    if (!requires { requires std::same_as<decltype(&T::OnTriggerStay), Trigger>; })
        hooks |= kTriggerStay;
    if (!requires { requires std::same_as<decltype(&T::OnTriggerExit), Trigger>; })
        hooks |= kTriggerExit;
    return hooks;
}

/// Records what the concrete type `type` overrides.
void Note(const std::type_info& type, uint8_t hooks);

/// Records T once per run.
template <typename T>
void NoteType() {
    static const bool noted = (Note(typeid(T), OverriddenBy<T>()), true);
    (void)noted;
}

/// The callbacks the concrete type behind a component type slot overrides;
/// all of them for a type never noted.
uint8_t Of(int slot);

}  // namespace lg::physics_callbacks
