#pragma once
// How a text is drawn, and how big it comes out. The text module picks the
// face for the language (Latin, Chinese, Japanese, Korean) and installs the
// real measurer (Engine/Text/TextMeasurer.cpp); an estimate stands in where
// no font can be opened.

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace lg {

enum class TextAlign {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextStyle {
    float size = 32;            // pixels
    Color color;
    TextAlign align = TextAlign::MiddleCenter;
    bool bold = false;
    bool wrap = false;          // wrap at the box width
    std::string language;       // "zh", "ja", "ko", "en"; empty: the current language

    bool operator==(const TextStyle&) const = default;
};

class TextMetrics {
public:
    using Measurer = std::function<Vec2(const TextStyle&, std::string_view utf8, float wrapWidth)>;
    /// Size in pixels of `utf8` drawn with `style`; wrapWidth 0 means one line
    /// per explicit line break.
    static Vec2 Measure(const TextStyle& style, std::string_view utf8, float wrapWidth = 0);
    /// Installs the measurer; returns the one before (empty: the estimate).
    /// The text module installs the real one when the program starts.
    static Measurer SetMeasurer(Measurer measurer);
    /// Grows whenever measures may come out otherwise (another measurer,
    /// the layouts' cache cleared after fonts changed), for those who keep them.
    static uint64_t Version();
    static void Changed();
    /// Half the size per code point, 1.2 sizes per line: what stands in
    /// when no font can be opened.
    static Vec2 Estimate(const TextStyle& style, std::string_view utf8);
};

}  // namespace lg
