#pragma once
// What changed on screen between two frames' draw lists, so a window whose
// output keeps the last frame redraws and presents only those areas (a
// pulsing button, a hand moving over a still level, coins flying apart)
// instead of everything.

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/RenderBackend/WindowSize.h"
#include "Engine/RenderBackend/DrawList.h"

namespace lg {

/// Where a text command's pixels land: only the device knows the rendered
/// text's size (RenderDevice::TextBounds).
using TextBoundsFn = std::function<std::optional<Rect>(const DrawCommand&)>;

/// Whether a command leaves every pixel as it is: a fill or tint whose
/// alpha rounds to nothing (a screen's see-through input blocker), a
/// picture of no size. Not clips: they change what the commands after
/// them draw.
bool PaintsNothing(const DrawCommand& command);

/// The pixels a command may touch (a bound; rotation and filtering included;
/// an empty rect for one that PaintsNothing). None for clips, and for text without `textBounds` (or when it has no
/// answer), whose glyphs may reach past their box.
std::optional<Rect> CommandBounds(const DrawCommand& command, const TextBoundsFn& textBounds = {});

/// The areas that differ between `before` and `now` (layer by layer,
/// command by command; where a layer's count changed, the commands that
/// came, went or changed between its equal runs), in whole pixels within `output`:
/// changes that lie near each other share one area, those apart get their
/// own. None when the frames must be drawn whole: another number of
/// layers, a changed clip or a text without bounds, or areas over more
/// than half of `output`. No area: nothing changed.
std::optional<std::vector<Rect>> FrameDamage(const std::vector<DrawList>& before, const std::vector<DrawList>& now,
                                             WindowSize output, const TextBoundsFn& textBounds = {});

/// A layer's commands, or the first of them.
using CommandSpan = std::span<const DrawCommand>;

/// FrameDamage over commands laid out as layers of spans; `changed(layer,
/// index before, index now)`, when given, marks an equal command changed
/// all the same (its texture was made anew).
std::optional<std::vector<Rect>> SpanDamage(const std::vector<CommandSpan>& before, const std::vector<CommandSpan>& now,
                                            WindowSize output, const TextBoundsFn& textBounds = {},
                                            const std::function<bool(size_t, size_t, size_t)>& changed = {});

/// The smallest rectangle holding every one of `areas` (an empty rect for none).
Rect AreasBounds(const std::vector<Rect>& areas);

}  // namespace lg
