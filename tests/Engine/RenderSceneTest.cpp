// The whole drawing path, headless: a small scene of filled shapes, a line
// with a colour gradient, an SVG sprite and text in English and Chinese is
// drawn into a software device, saved as PNG for a person to look at, and
// checked at pixels whose colour follows from the scene.

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Render/DrawLayers.h"
#include "Engine/Render/Viewport.h"
#include "support/RenderFixture.h"

namespace lg::test {
namespace {

const Color kBackground = Color::FromRgba(0x203040FF);

/// Screen text over the world, as a UI canvas would draw it.
class Captions : public DrawLayer {
public:
    int DrawOrder() const override { return 100; }
    void BuildDrawList(DrawList& out) override {
        const Viewport& v = Screen::Current();
        TextStyle en;
        en.size = 56 * v.scale;
        en.bold = true;
        en.language = "en";
        out.AddText("Line Guard", v.DesignToPixels(Rect{0, 20, 720, 80}), en);
        TextStyle zh;
        zh.size = 48 * v.scale;
        zh.color = Color::FromRgba(0xFFE070FF);
        zh.language = "zh";
        out.AddText("画一条线，保护他！", v.DesignToPixels(Rect{0, 1196, 720, 80}), zh);
    }
};

class RenderSceneTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(GetWorld().LoadSceneNow("RenderScene"));
        GetWorld().System<DrawLayers>().Add(&mCaptions);
    }
    void TearDown() override {
        GetWorld().System<DrawLayers>().Remove(&mCaptions);
        RenderTest::TearDown();
    }
    /// Pixels of `image` in rows [y0, y1) that differ from the background.
    static int InkInRows(const PixelImage& image, int y0, int y1) {
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < image.width; ++x) ink += Near(image.At(x, y), kBackground, 0.1f) ? 0 : 1;
        return ink;
    }
    Captions mCaptions;
};

TEST_F(RenderSceneTest, DrawsTheSceneAtDesignSize) {
    UseDevice({720, 1280});
    PixelImage image = Capture();
    ASSERT_FALSE(image.Empty());
    std::string error;
    ASSERT_TRUE(image.SavePng(OutputPath("render_scene.png"), error)) << error;

    // 100 pixels per world unit: world (x, y) is pixel (360 + 100x, 640 - 100y).
    struct Probe {
        const char* what;
        int x, y;
        Color expected;
    };
    const Probe probes[] = {
        {"background", 700, 640, kBackground},
        {"box", 160, 240, Color::FromRgba(0xE03030FF)},
        {"marker over the circle by its order", 560, 240, Color::White()},
        {"circle", 630, 240, Color::FromRgba(0x3060E0FF)},
        {"polygon's upright", 90, 490, Color::FromRgba(0xF0C020FF)},
        {"polygon's notch", 190, 510, kBackground},
        {"capsule's round end", 560, 430, Color::FromRgba(0xC040C0FF)},
        {"beside the capsule's round end", 605, 425, kBackground},
        {"round cap before the line's start", 45, 840, Color::FromRgba(0xFD0002FF)},
        {"past the round cap", 33, 840, kBackground},
        {"sprite's green disc", 360, 1171, Color::FromRgba(0x22AA44FF)},
        {"sprite's star", 360, 1095, Color::FromRgba(0xFFDD00FF)},
        {"sprite's top-left square, not mirrored", 270, 1000, Color::White()},
        {"sprite's top-right, outside the disc", 455, 995, kBackground},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(Near(image.At(p.x, p.y), p.expected, 0.08f))
            << p.what << " at (" << p.x << ", " << p.y << "): " << Describe(image.At(p.x, p.y)) << " instead of "
            << Describe(p.expected);

    // The gradient runs from red at the start to blue at the end.
    Color start = image.At(60, 840), end = image.At(660, 840);
    EXPECT_GT(start.r, 0.8f) << Describe(start);
    EXPECT_LT(start.b, 0.2f) << Describe(start);
    EXPECT_GT(end.b, 0.8f) << Describe(end);
    EXPECT_LT(end.r, 0.2f) << Describe(end);

    // Both captions leave ink, the Chinese one in its own colour.
    EXPECT_GT(InkInRows(image, 20, 100), 1500);
    EXPECT_GT(InkInRows(image, 1196, 1276), 1500);
}

TEST_F(RenderSceneTest, LetterboxesAWideWindow) {
    UseDevice({1280, 720});
    PixelImage image = Capture();
    std::string error;
    ASSERT_TRUE(image.SavePng(OutputPath("render_scene_wide.png"), error)) << error;
    // The design area is 405 x 720 pixels in the middle; black bars beside it.
    EXPECT_TRUE(Near(image.At(100, 360), Color::Black())) << Describe(image.At(100, 360));
    EXPECT_TRUE(Near(image.At(1180, 360), Color::Black())) << Describe(image.At(1180, 360));
    EXPECT_TRUE(Near(image.At(640 + 190, 360), kBackground)) << Describe(image.At(830, 360));
    // The box's centre: design (160, 240) scaled by 0.5625 from x = 437.5.
    EXPECT_TRUE(Near(image.At(527, 135), Color::FromRgba(0xE03030FF))) << Describe(image.At(527, 135));
}

TEST_F(RenderSceneTest, HeadlessDrawsOnlyWhenAsked) {
    UseDevice({360, 640});
    Step(5);
    EXPECT_EQ(Renderer().FramesDrawn(), 0u);
    Renderer().RequestScreenshot(OutputPath("render_requested.png"));
    Step(1);
    EXPECT_EQ(Renderer().FramesDrawn(), 1u);
    EXPECT_TRUE(std::filesystem::exists(OutputPath("render_requested.png")));
    Step(2);
    EXPECT_EQ(Renderer().FramesDrawn(), 1u);
}

}  // namespace
}  // namespace lg::test
