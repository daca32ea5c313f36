#pragma once
// What changed on screen between two frames' draw lists, so a window whose
// output keeps the last frame redraws and presents only that area (a
// pulsing button, a hand moving over a still level) instead of everything.

#include <functional>
#include <optional>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/RenderBackend/WindowSize.h"
#include "Engine/RenderBackend/DrawList.h"

namespace lg {

/// Where a text command's pixels land: only the device knows the rendered
/// text's size (RenderDevice::TextBounds).
using TextBoundsFn = std::function<std::optional<Rect>(const DrawCommand&)>;

/// The pixels a command may touch (a bound; rotation and filtering included).
/// None for clips, and for text without `textBounds` (or when it has no
/// answer), whose glyphs may reach past their box.
std::optional<Rect> CommandBounds(const DrawCommand& command, const TextBoundsFn& textBounds = {});

/// The area that differs between `before` and `now` (layer by layer, command
/// by command), or none when the frames must be drawn whole: other numbers
/// of layers or commands, a changed clip or a text without bounds, or a
/// change over more than half of `output`. An empty rect: nothing changed.
std::optional<Rect> FrameDamage(const std::vector<DrawList>& before, const std::vector<DrawList>& now,
                                WindowSize output, const TextBoundsFn& textBounds = {});

}  // namespace lg
