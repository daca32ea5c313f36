#pragma once
// Drives the UI headless through the real input path: it finds an object by
// its path, taps the centre of its rectangle through a ScriptedInput and
// runs the frames the tap takes. Tests and the level checker use it, so a
// covered or hidden control behaves exactly as it would under a finger.
//
//   UIDriver ui(world);
//   ui.Click("Canvas/Normal/UIMain/StartButton");

#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Core/Math.h"

namespace lg {

class ScriptedInput;
class World;

class UIDriver {
public:
    /// Uses the world's scripted input, installing one when the world has another source.
    explicit UIDriver(World& world);

    /// The window pixel at the centre of the object's rectangle, or none when
    /// the object is missing, inactive or has no rectangle (logged).
    std::optional<Vec2> CenterOf(std::string_view path) const;
    /// Taps the object's centre and runs the two frames of the tap. False
    /// when there is nothing to tap; whether the tap reached a control is
    /// for the caller to see, as a player would.
    bool Click(std::string_view path);
    /// Taps a window pixel.
    void TapAt(Vec2 pixel);
    /// Focuses the field at `path` with a tap, types `text` and ends with Return.
    bool TypeInto(std::string_view path, const std::string& text);
    void Step(int frames = 1);
    ScriptedInput& Script() { return *mScript; }

private:
    void RunQueued();
    World& mWorld;
    std::shared_ptr<ScriptedInput> mScript;
};

}  // namespace lg
