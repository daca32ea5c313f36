/*
 * Returns the current world's Screen view, or a shared default viewport when there is none.
 */
#include "Engine/Render/Viewport.h"

#include "Engine/Core/World.h"

namespace lg {

const Viewport& Screen::Current() {
    static const Viewport kDefault;
    World* world = World::Current();
    Screen* screen = world ? world->FindSystem<Screen>() : nullptr;
    return screen ? screen->View() : kDefault;
}

}  // namespace lg
