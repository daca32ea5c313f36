#pragma once
// Strokes for tests, through the real input path: a camera and a line drawer
// in a fresh world, and strokes drawn from a few world waypoints.
//
//   StrokeScript stroke(GetWorld());
//   stroke.Draw({{-1, 0}, {1, 0}, {1, 1}});   // press, drags, release
//   Step(stroke.Frames());

#include <memory>
#include <vector>

#include "Engine/Core/Math.h"

namespace lg {
class Camera;
class LinesDrawer;
class ScriptedInput;
class World;
}  // namespace lg

namespace lg::test {

class StrokeScript {
public:
    /// Half the visible height at 100 design pixels per world unit.
    static constexpr float kOrthographicSize = 6.4f;

    /// Uses the world's main camera (making one at the origin when there is
    /// none) and the world's scripted input.
    explicit StrokeScript(World& world);

    /// Queues a press on the first waypoint, straight drags to each next one
    /// over `framesPerLeg` frames, and a release. Returns the frames queued.
    int Draw(const std::vector<Vec2>& waypoints, int framesPerLeg = 6);
    /// The window pixel of a world point.
    Vec2 ToScreen(Vec2 world) const;
    /// Frames still queued.
    int Frames() const;
    ScriptedInput& Script() { return *mScript; }
    Camera& GetCamera() { return *mCamera; }

    /// A drawer from the shipped template (Props/LinesDrawer) at the origin.
    static LinesDrawer* MakeDrawer();

private:
    std::shared_ptr<ScriptedInput> mScript;
    Camera* mCamera = nullptr;
};

}  // namespace lg::test
