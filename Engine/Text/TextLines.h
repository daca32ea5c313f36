#pragma once
// The lines a text is laid out in, as ranges of its code points: what a
// control needs to tell how much of a text a box shows. Every code point
// belongs to a line (spaces at a wrap and line breaks to the line before
// them), so the counts add up to the text's length. Without fonts, lines
// follow the explicit line breaks and widths are the estimate's.

#include <cstddef>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Text/TextStyle.h"

namespace lg {

struct TextLineSpan {
    size_t first = 0;  // code point index in the text
    size_t count = 0;  // code points, spaces and the line break included
    float width = 0;   // as drawn, in the style's units
};

struct TextLineInfo {
    bool fonts = false;  // laid out with real fonts (not the estimate)
    float lineHeight = 0;
    std::vector<TextLineSpan> lines;
    size_t codePoints = 0;  // the text's length
};

class TextLines {
public:
    /// The layout of `utf8` in `style`, wrapped at `wrapWidth` (0: no wrap).
    static TextLineInfo Of(const TextStyle& style, std::string_view utf8, float wrapWidth);
};

}  // namespace lg
