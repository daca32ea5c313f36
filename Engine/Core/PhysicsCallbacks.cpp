#include "Engine/Core/PhysicsCallbacks.h"

#include <array>
#include <atomic>

#include "Engine/Core/ComponentCast.h"

namespace lg::physics_callbacks {
namespace {

// One entry per type slot: the hooks, with kNoted set once recorded. Types
// are made on any thread and the physics reads on the main one, so the
// entries are atomic; slots past the end count as hearing all.
constexpr uint8_t kNoted = 0x80;
std::array<std::atomic<uint8_t>, 1024> gHooks{};

}  // namespace

void Note(const std::type_info& type, uint8_t hooks) {
    const size_t slot = size_t(component_cast::SlotOf(type));
    if (slot < gHooks.size()) gHooks[slot].store(hooks | kNoted, std::memory_order_relaxed);
}

uint8_t Of(int slot) {
    if (slot < 0 || size_t(slot) >= gHooks.size()) return kAll;
    const uint8_t entry = gHooks[size_t(slot)].load(std::memory_order_relaxed);
    return entry & kNoted ? entry & kAll : kAll;
}

}  // namespace lg::physics_callbacks
