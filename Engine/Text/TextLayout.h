#pragma once
// Text laid out in lines and runs of one face each, the way it is drawn:
// the measurer and the renderer both use this, so a measured width is the
// drawn width. Lines break at explicit line breaks and, with a wrap width,
// between words and between CJK characters (a word longer than the width
// breaks between letters).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Text/FontLibrary.h"
#include "Engine/Text/TextStyle.h"

namespace lg {

struct TextRun {
    FontFace face = FontFace::Latin;
    std::string utf8;
    float x = 0;  // from the line's left edge
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
    // The code points of the whole text this line takes, from `first`:
    // its content, the spaces it breaks at and its line break.
    size_t first = 0;
    size_t count = 0;
};

struct TextLayout {
    bool ok = false;  // some font could be opened
    int pixelSize = 0;
    bool bold = false;
    float lineHeight = 0;
    float ascent = 0;  // baseline below a line's top
    std::vector<TextLine> lines;
    Vec2 size;  // the widest line by lines x lineHeight

    /// Faces used by any run.
    std::vector<FontFace> Faces() const;
};

class TextLayouts {
public:
    /// The layout of `utf8` in `style` (its language resolved), cached.
    static std::shared_ptr<const TextLayout> Get(const TextStyle& style, std::string_view utf8, float wrapWidth);
    static void ClearCache();
    /// The pixel size a style's size is drawn at.
    static int PixelSize(float size);
};

}  // namespace lg
