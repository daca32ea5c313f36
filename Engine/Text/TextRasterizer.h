#pragma once
// Draws a laid-out text into a new surface, in white on transparent, so one
// texture serves every colour (the colour is a tint at draw time).

#include <SDL2/SDL.h>

#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextStyle.h"

namespace lg {

/// Null for an empty or unlaid text; the caller frees the surface.
SDL_Surface* RasterizeText(const TextLayout& layout, TextAlign align);

/// 0 left, 0.5 centre, 1 right; and the same for upper, middle, lower.
float HorizontalFactor(TextAlign align);
float VerticalFactor(TextAlign align);

}  // namespace lg
