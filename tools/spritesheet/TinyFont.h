// A 5x7 pixel font for the contact-sheet labels, so the tool needs no font
// library. Upper case, digits and the few signs that appear in sprite paths;
// lower case is drawn as upper case, anything else as a blank.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lg::sheet {

// Seven rows per glyph, bit 4 the leftmost pixel.
const uint8_t* GlyphRows(char c);

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kGlyphAdvance = 6;

/// Plots `text` at 1x with its top left at (x, y), one call per lit pixel,
/// keeping its tail when it is wider than `maxWidth`: the end of a path or a
/// label is the part that tells cells apart.
void DrawText(int x, int y, int maxWidth, std::string text, const std::function<void(int, int)>& plot);

}  // namespace lg::sheet
