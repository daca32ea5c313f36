#pragma once
// Replays a recorded stroke through the real input path, so the line drawer
// rebuilds the same line: a press on the first point, one pointer move per
// frame, a release. The points are world points one spacing apart, as a
// drawn line holds them (a hint record, a line read back for a test).
//
// The drawer adds a point one spacing from its last point towards the
// pointer once the pointer is more than a spacing away, so each frame puts
// the pointer one and a half steps along the way to the next point: exactly
// that point is added, whatever the bends of the stroke.
//
//   StrokeReplay::Queue(StrokeReplay::ScriptFor(world), *Camera::Main(), points);
//   // then run StrokeReplay::FrameCount(points) frames

#include <memory>
#include <vector>

#include "Engine/Core/Math.h"

namespace lg {

class Camera;
class ScriptedInput;
class World;

class StrokeReplay {
public:
    /// Where the pointer goes, between one point and the next, as a share of the step.
    static constexpr float kLead = 1.5f;

    /// Queues the stroke on `input`, placing the points through `camera`
    /// into window pixels. Returns the frames queued; none for no points.
    static int Queue(ScriptedInput& input, const Camera& camera, const std::vector<Vec2>& worldPoints);
    /// The frames a stroke of these points takes: the press, one per further
    /// point and the release.
    static int FrameCount(const std::vector<Vec2>& worldPoints);
    /// The world's scripted input, installed in place of another source when needed.
    static std::shared_ptr<ScriptedInput> ScriptFor(World& world);
};

}  // namespace lg
