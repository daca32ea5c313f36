#pragma once
// An SVG file's own size, read from its root element's width and height
// (plain numbers or pixels) without rasterising it: the size the rasteriser
// gives the image when asked for no size (each rounded up to whole pixels).

#include <optional>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/RenderBackend/WindowSize.h"

namespace lg {

/// None when the root element has no such width and height (other units,
/// percentages, only a viewBox): the caller rasterises to find out.
std::optional<WindowSize> SvgNaturalSize(std::string_view svg);
/// The root element's width and height as written (in pixels, not rounded);
/// none as for SvgNaturalSize.
std::optional<Vec2> SvgDeclaredSize(std::string_view svg);

}  // namespace lg
