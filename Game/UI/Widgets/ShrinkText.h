#pragma once
// A UI text that fits its text into its rectangle. With best fit on it
// tries whole font sizes from `maxSize` down to `minSize` and keeps the
// first at which every character of the text is laid out inside the
// rectangle: spaces and line breaks count as laid-out characters, so a text
// of several words that fits is not pushed to a smaller size. When no size
// fits it stays at `minSize` and overflows as the text control draws. With
// best fit off it uses `fontSize`. `VisibleLines` is the line count of the
// latest layout; a text with nothing to draw (empty, only spaces, or no
// font on the machine) leaves it as it was.

#include <string>

#include "Engine/Core/Math.h"
#include "Engine/UI/Text.h"

namespace lg {

class ShrinkText : public Text {
public:
    /// Lines of the latest layout (0 before the first).
    int VisibleLines() const;
    /// The size the text is drawn at, after fitting.
    float FittedSize() const override;
    /// Characters the latest layout places inside the rectangle, and the text's length (code points).
    int VisibleCharacters() const;
    int CharacterCount() const;
    /// Whether the latest layout has anything to draw.
    bool HasGlyphs() const;

    void Draw(const UIDrawContext& ctx) override;

    static void DefineType(TypeBuilder<ShrinkText>& t);

private:
    struct Fit {
        float size = 0;
        int lines = 0;
        int visible = 0;
        int length = 0;
        bool glyphs = false;
    };
    /// The inputs a layout depends on; a new layout only when they change.
    struct Inputs {
        std::string text;
        Vec2 box;
        float fontSize = 0, minSize = 0, maxSize = 0;
        bool bestFit = false, wrap = false, bold = false;
        std::string language;
        bool operator==(const Inputs&) const = default;
    };

    /// Lays the text out with the fit settings when its inputs changed.
    const Fit& UseFitSettings() const;
    Fit LayOutAt(float size, Vec2 box) const;

    mutable Fit mFit;
    mutable Inputs mLaidOut;
    mutable bool mHasLayout = false;
    mutable int mVisibleLines = 0;
};

}  // namespace lg
