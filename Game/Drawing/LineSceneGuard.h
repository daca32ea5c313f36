#pragma once
// Keeps drawn lines out of the next scene: when a scene unloads, every line
// drawer that outlives it (one kept across scenes) clears its lines, so a
// line of the level never shows up in the main screen.

#include "Engine/Core/WorldSystem.h"

namespace lg {

class LineSceneGuard : public WorldSystem {
public:
    void SceneUnloading(Scene& scene) override;
};

}  // namespace lg
