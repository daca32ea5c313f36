// Installs the font-backed measurer into TextMetrics when the program
// starts, so every layer measures text exactly as it is drawn.

#include "Engine/Text/TextLayout.h"
#include "Engine/Text/TextStyle.h"

namespace lg {
namespace {

Vec2 MeasureWithFonts(const TextStyle& style, std::string_view utf8, float wrapWidth) {
    std::shared_ptr<const TextLayout> layout = TextLayouts::Get(style, utf8, wrapWidth);
    if (!layout->ok) return TextMetrics::Estimate(style, utf8);
    return layout->size;
}

const bool kInstalled = [] {
    TextMetrics::SetMeasurer(&MeasureWithFonts);
    return true;
}();

}  // namespace
}  // namespace lg
