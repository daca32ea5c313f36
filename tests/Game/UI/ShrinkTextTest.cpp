// Shrink-to-fit text: which size it settles on for texts that fit, texts
// that need shrinking and texts that never fit; spaces and line breaks
// counted as laid-out characters; lines reported; empty texts; drawing.

#include <gtest/gtest.h>

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/UI/Widgets/ShrinkText.h"
#include "WidgetTemplates.h"
#include "support/RenderFixture.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Builds a canvas with one label from template text, gives the label's ShrinkText a box, a text
// and a size range, and checks the size and counts it reports. Make keeps the canvas in the
// fixture, so a test can destroy one tree before building the next. The table test also measures
// the text one size larger than the size chosen, to show that the choice was the largest. The last
// test draws a frame and counts bright pixels in and above the box.
class ShrinkTextTest : public RenderTest {
protected:
    // The template's font size of 30 differs from both ends of the default range, 10 and 40, so a
    // test with best fit off can tell which value was used. The returned pointer belongs to the
    // tree under canvas and goes when that tree is destroyed.
    ShrinkText* Make(Vec2 box, const std::string& text, bool bestFit, bool wrap, float minSize = 10,
                     float maxSize = 40) {
        canvas = BuildFromText(R"({ "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ],
            "children": [ { "name": "Label", "components": [
              { "type": "RectTransform" }, { "type": "ShrinkText", "fontSize": 30 } ] } ] })");
        SceneObject* label = canvas->FindChild("Label");
        label->GetComponent<RectTransform>()->SetSize(box);
        auto* t = label->GetComponent<ShrinkText>();
        t->SetText(text);
        t->SetBestFit(bestFit);
        t->SetWrap(wrap);
        t->SetBestFitRange(minSize, maxSize);
        return t;
    }
    SceneObject* canvas = nullptr;
};

TEST_F(ShrinkTextTest, BestFitPicksTheLargestSizeAtWhichEveryCharacterIsLaidOut) {
    struct Case {
        const char* what;
        Vec2 box;
        const char* text;
        bool wrap;
        float expectMin, expectMax;  // the size chosen lies in this range
    };
    const Case cases[] = {
        {"words that fit keep the maximum", {600, 100}, "Tap to play", false, 40, 40},
        {"a wrapped sentence that fits keeps the maximum", {600, 200}, "Draw one line to keep him safe", true, 40, 40},
        {"line breaks count as characters", {600, 200}, "Level\nPassed", false, 40, 40},
        {"Chinese counts code points, not bytes", {400, 100}, "开始游戏", false, 40, 40},
        {"a long text shrinks into its box", {200, 60}, "Watch a video to unlock this skin now", true, 11, 30},
        {"a long line without wrap shrinks to its width", {200, 60}, "Watch a video to unlock", false, 10, 20},
        {"a text that never fits stays at the minimum", {40, 12}, "This will never fit in here", true, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShrinkText* t = Make(c.box, c.text, true, c.wrap);
        float size = t->FittedSize();
        EXPECT_GE(size, c.expectMin);
        EXPECT_LE(size, c.expectMax);
        // Because sizes are whole, size + 1 below is the next candidate.
        EXPECT_EQ(size, std::floor(size)) << "whole sizes";
        // An upper bound of 10 marks the row whose text does not fit even at the minimum size; it
        // must leave characters out.
        if (c.expectMax > 10) {
            EXPECT_EQ(t->VisibleCharacters(), t->CharacterCount()) << "it fits";
            // The next size up does not (unless at the maximum).
            if (size < 40) {
                // If 20 was chosen for the 200 by 60 box, the text at 21 must be wider than 200 or
                // higher than 60.
                Vec2 at = t->Measure(size + 1);
                EXPECT_TRUE(at.x > c.box.x || at.y > c.box.y) << "a larger size would have fitted";
            }
        } else {
            EXPECT_LT(t->VisibleCharacters(), t->CharacterCount());
        }
        // The old canvas is destroyed and a frame stepped before the next Make overwrites the
        // pointer to it.
        Destroy(canvas);
        Step();
    }
}

TEST_F(ShrinkTextTest, SpacesAreLaidOutCharacters) {
    // A text made mostly of spaces fits at the maximum exactly when its
    // letters do; counting only letters would never match its length.
    ShrinkText* t = Make({600, 100}, "a   b   c", true, false);
    // Three letters and two runs of three spaces: 3 + 6 = 9.
    EXPECT_EQ(t->CharacterCount(), 9);
    EXPECT_EQ(t->VisibleCharacters(), 9);
    EXPECT_EQ(t->FittedSize(), 40);
}

TEST_F(ShrinkTextTest, BestFitOffUsesTheFontSizeAndCountsLines) {
    ShrinkText* t = Make({200, 400}, "one two three four five six seven", false, true);
    EXPECT_EQ(t->FittedSize(), 30);
    // How many lines the wrap gives depends on the font's widths, so the check asks just for more
    // than one.
    int wrapped = t->VisibleLines();
    EXPECT_GT(wrapped, 1);
    t->SetText("one");
    EXPECT_EQ(t->VisibleLines(), 1);
    t->SetText("one\ntwo\nthree");
    EXPECT_EQ(t->VisibleLines(), 3);
}

TEST_F(ShrinkTextTest, AnEmptyOrBlankTextDrawsNothingAndKeepsItsLineCount) {
    ShrinkText* t = Make({300, 300}, "one\ntwo", false, false);
    ASSERT_EQ(t->VisibleLines(), 2);
    for (const char* blank : {"", "   "}) {
        // The 2 expected below is left over from "one\ntwo": a blank text does not update the line
        // count.
        t->SetText(blank);
        EXPECT_FALSE(t->HasGlyphs());
        EXPECT_EQ(t->VisibleLines(), 2) << "'" << blank << "'";
    }
}

TEST_F(ShrinkTextTest, DrawsAtTheFittedSize) {
    UseDevice({720, 1280});
    ShrinkText* t = Make({300, 80}, "Shrink me to fit this box please", true, true);
    t->SetColor({1, 1, 1, 1});
    PixelImage picture = Capture();
    std::string error;
    picture.SavePng(OutputPath("shrink_text.png"), error);
    int lit = 0;
    // These bounds are the 300 by 80 box centred on the 720 by 1280 screen: x from 360 - 150 = 210
    // to 510, y from 640 - 40 = 600 to 680.
    for (int y = 600; y < 680; ++y)
        for (int x = 210; x < 510; ++x)
            if (picture.At(x, y).r > 0.5f) ++lit;
    EXPECT_GT(lit, 100) << "the text is drawn in its box";
    int outside = 0;
    // The rows end at 560, which leaves 40 rows above the box's top edge unchecked.
    for (int y = 0; y < 560; ++y)
        for (int x = 0; x < 720; ++x)
            if (picture.At(x, y).r > 0.5f) ++outside;
    EXPECT_EQ(outside, 0) << "and fits it, not spilling above";
}

}  // namespace
}  // namespace lg::test
