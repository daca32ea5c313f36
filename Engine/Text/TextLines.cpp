/*
 * Reduces a layout to line ranges and widths; when no font could be opened, it splits the text at
 * line breaks itself and takes sizes from the estimate.
 */
#include "Engine/Text/TextLines.h"

#include "Engine/Text/TextLayout.h"
#include "Engine/Text/Utf8.h"

namespace lg {

TextLineInfo TextLines::Of(const TextStyle& style, std::string_view utf8Text, float wrapWidth) {
    TextLineInfo info;
    std::u32string text = utf8::Decode(utf8Text);
    info.codePoints = text.size();
    std::shared_ptr<const TextLayout> layout = TextLayouts::Get(style, utf8Text, wrapWidth);
    if (layout->ok) {
        info.fonts = true;
        info.lineHeight = layout->lineHeight;
        for (const TextLine& l : layout->lines) info.lines.push_back({l.first, l.count, l.width});
        return info;
    }
    // The estimate: one line per explicit break.
    info.lineHeight = TextMetrics::Estimate(style, "").y;
    size_t from = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\n') continue;
        // The break counts with the line it ends: "a\nb" gives first 0 with count 2, then first 2
        // with count 1, which adds up to the 3 code points.
        size_t end = i < text.size() ? i + 1 : i;
        std::string line = utf8::Encode(std::u32string_view(text).substr(from, i - from));
        info.lines.push_back({from, end - from, TextMetrics::Estimate(style, line).x});
        from = i + 1;
    }
    return info;
}

}  // namespace lg
