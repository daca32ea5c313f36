// An SVG's own size from its root element, without rasterising it.

#include <gtest/gtest.h>

#include "Engine/RenderBackend/SvgSize.h"
#include "Engine/UI/SpriteMetrics.h"

namespace lg::test {
namespace {

// Runs tables of SVG openings through the size readers and compares the answers, with a 0 in the
// width column meaning that no size may be given. SvgNaturalSize answers in whole pixels and gives
// nothing for percentages, other units or a bare viewBox. SpriteMetrics::FromBytes keeps fractions
// and reads those last two forms as well.
TEST(SvgSizeTest, ReadsPlainAndPixelSizesAndLeavesTheRestToTheRasteriser) {
    struct Case {
        const char* svg;
        int width, height;  // 0: none
    };
    // 10.2 rounds up to 11. The second text has a commented-out svg element ahead of the real one,
    // and the fourth a stroke-width that must not be taken for the width.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="112" viewBox="0 0 256 112">)", 256, 112},
        {R"(<?xml version="1.0"?><!-- <svg width="1" height="1"> --><svg width='720px' height = "1280px">)", 720, 1280},
        {R"(<svg width="10.2" height="3">)", 11, 3},
        {R"(<svg stroke-width="4" width="20" height="30">)", 20, 30},
        {R"(<svg width="50%" height="100">)", 0, 0},
        {R"(<svg width="2in" height="1in">)", 0, 0},
        {R"(<svg viewBox="0 0 64 64">)", 0, 0},
        {R"(<svg width="-5" height="5">)", 0, 0},
        {R"(<svgfoo width="5" height="5">)", 0, 0},
        {"not an svg", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        const std::optional<WindowSize> size = SvgNaturalSize(c.svg);
        if (c.width == 0) {
            EXPECT_FALSE(size);
            continue;
        }
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
    }
}

// The layout's sprite sizes: unrounded, and sizes in other units or only a
// viewBox still read as before.
TEST(SvgSizeTest, SpriteMetricsKeepsDeclaredSizesUnroundedAndReadsTheOtherForms) {
    struct Case {
        const char* svg;
        float width, height;  // 0: none
    };
    // 40mm reads as a plain 40, with the unit dropped and not converted.
    const Case cases[] = {
        {R"(<svg width="10.5" height="3.25">)", 10.5f, 3.25f},
        {R"(<svg width='720px' height="1280px">)", 720, 1280},
        {R"(<svg width="40mm" height="20mm">)", 40, 20},
        {R"(<svg viewBox="0 0 64 48">)", 64, 48},
        {R"(<svg>)", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        const std::optional<Vec2> declared = SvgDeclaredSize(c.svg);
        const std::optional<Vec2> size = SpriteMetrics::FromBytes(c.svg);
        if (c.width == 0) {
            EXPECT_FALSE(size);
            continue;
        }
        ASSERT_TRUE(size);
        EXPECT_FLOAT_EQ(size->x, c.width);
        EXPECT_FLOAT_EQ(size->y, c.height);
        // There may be no declared size where FromBytes still finds one; when both answer, the
        // widths must agree.
        if (declared) {
            EXPECT_FLOAT_EQ(declared->x, c.width);
        }
    }
}

}  // namespace
}  // namespace lg::test
