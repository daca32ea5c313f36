// A drawn stroke as the player sees it: the picture goes to tests/output.

#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/RenderBackend/RenderDevice.h"
#include "Game/Drawing/Line.h"
#include "Game/Drawing/LinesDrawer.h"
#include "support/EventTally.h"
#include "support/RenderFixture.h"
#include "support/StrokeScript.h"

namespace lg::test {
namespace {

class LinePictureTest : public RenderTest {};

TEST_F(LinePictureTest, AStrokeIsDrawnInItsGradientWithADarkEdgeAndRoundEnds) {
    EventUtil::Clear();
    UseDevice({720, 1280});
    StrokeScript stroke(GetWorld());
    LinesDrawer* drawer = StrokeScript::MakeDrawer();
    ASSERT_NE(drawer, nullptr);
    Step();
    stroke.Draw({{-3, 0}, {-1, 2}, {1, -1}, {3, 1}}, 8);
    // Stop before the release, so the line is still where it was drawn.
    Step(stroke.Frames() - 1);
    ASSERT_NE(drawer->currentLine.Get(), nullptr);
    PixelImage image = Capture();
    std::string error;
    ASSERT_TRUE(image.SavePng(OutputPath("drawn_line.png"), error)) << error;
    // 100 pixels per world unit: world (x, y) is pixel (360 + 100x, 640 - 100y).
    const Color start = image.At(60, 640);
    EXPECT_TRUE(Near(start, Color::FromRgba(0xEF476FFF), 0.1f)) << Describe(start);
    const Color edge = image.At(60 - 9, 640);  // past the core's round end, inside the outline's
    EXPECT_TRUE(Near(edge, Color::FromRgba(0x2B2D42FF), 0.1f)) << Describe(edge);
    const Color beyond = image.At(60 - 14, 640);
    EXPECT_FALSE(Near(beyond, Color::FromRgba(0x2B2D42FF), 0.2f)) << Describe(beyond);
    EventUtil::Clear();
}

}  // namespace
}  // namespace lg::test
