/*
 * Turns world points into scripted pointer samples: a press on the first point, a held move for
 * each further one, then a release.
 */
#include "Game/Drawing/StrokeReplay.h"

#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Render/Camera.h"

namespace lg {

// One press, n - 1 moves and one release make n + 1 frames, so three points take four.
int StrokeReplay::FrameCount(const std::vector<Vec2>& worldPoints) {
    return worldPoints.empty() ? 0 : int(worldPoints.size()) + 1;
}

int StrokeReplay::Queue(ScriptedInput& input, const Camera& camera, const std::vector<Vec2>& worldPoints) {
    if (worldPoints.empty()) return 0;
    input.Press(camera.WorldToScreenPoint(worldPoints.front()));
    for (size_t i = 1; i < worldPoints.size(); ++i) {
        const Vec2 from = worldPoints[i - 1];
        // With points at x = 0, 0.1 and 0.2 the pointer goes to 0.15 and then 0.25. Each time it
        // is 0.15 from the last point, so one step of 0.1 fits and the 0.05 left adds nothing.
        const Vec2 lead = from + (worldPoints[i] - from) * kLead;
        ScriptedInput::Sample s;
        s.held = true;
        s.position = camera.WorldToScreenPoint(lead);
        input.Push(s);
    }
    input.Release();
    return FrameCount(worldPoints);
}

std::shared_ptr<ScriptedInput> StrokeReplay::ScriptFor(World& world) {
    InputSystem& system = world.System<InputSystem>();
    auto script = std::dynamic_pointer_cast<ScriptedInput>(system.Source());
    // A script already installed is reused, so strokes queued by several calls go to the same
    // object.
    if (!script) {
        script = std::make_shared<ScriptedInput>();
        system.SetSource(script);
    }
    return script;
}

}  // namespace lg
