/*
 * Fetches the current world's client; the pointer must not outlive that world.
 */
#include "Engine/Net/HttpSystem.h"

#include "Engine/Core/World.h"

namespace lg {

HttpClient* HttpSystem::Current() {
    World* world = World::Current();
    return world ? &world->System<HttpSystem>().Client() : nullptr;
}

}  // namespace lg
