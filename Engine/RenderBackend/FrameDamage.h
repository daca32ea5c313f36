#pragma once
// What changed on screen between two frames' draw lists, so a window whose
// output keeps the last frame redraws and presents only those areas (a
// pulsing button, a hand moving over a still level, coins flying apart)
// instead of everything.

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

/// The areas that differ between `before` and `now` (layer by layer,
/// command by command), in whole pixels within `output`: changes that lie
/// near each other share one area, those apart get their own. None when
/// the frames must be drawn whole: other numbers of layers or commands, a
/// changed clip or a text without bounds, or areas over more than half of
/// `output`. No area: nothing changed.
std::optional<std::vector<Rect>> FrameDamage(const std::vector<DrawList>& before, const std::vector<DrawList>& now,
                                             WindowSize output, const TextBoundsFn& textBounds = {});

/// The smallest rectangle holding every one of `areas` (an empty rect for none).
Rect AreasBounds(const std::vector<Rect>& areas);

}  // namespace lg
