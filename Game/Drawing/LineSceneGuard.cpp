/*
 * Clears the line drawers that belong to another scene than the one unloading; drawers inside the
 * unloading scene are skipped.
 */
#include "Game/Drawing/LineSceneGuard.h"

#include <vector>

#include "Engine/Core/World.h"
#include "Game/Drawing/LinesDrawer.h"

namespace lg {

void LineSceneGuard::SceneUnloading(Scene& scene) {
    World* world = World::Current();
    if (!world) return;
    std::vector<LinesDrawer*> drawers;
    world->FindAll(drawers, true);
    for (LinesDrawer* drawer : drawers)
        if (drawer->Owner().GetScene() != &scene) drawer->Clear();
}

}  // namespace lg
