#pragma once
// What changed on screen between two frames' draw lists, so a window whose
// output keeps the last frame redraws and presents only that area (a
// pulsing button, a hand moving over a still level) instead of everything.

#include <optional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/RenderBackend/WindowSize.h"
#include "Engine/RenderBackend/DrawList.h"

namespace lg {

/// The pixels a command may touch (a bound; rotation and filtering included).
/// None for clips, and for text, whose glyphs may reach past their box.
std::optional<Rect> CommandBounds(const DrawCommand& command);

/// The area that differs between `before` and `now` (layer by layer, command
/// by command), or none when the frames must be drawn whole: other numbers
/// of layers or commands, a changed clip or text, or a change over more than
/// half of `output`. An empty rect: nothing changed.
std::optional<Rect> FrameDamage(const std::vector<DrawList>& before, const std::vector<DrawList>& now,
                                WindowSize output);

}  // namespace lg
