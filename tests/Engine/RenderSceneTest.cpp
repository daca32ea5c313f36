// The whole drawing path, headless: a small scene of filled shapes, a line
// with a colour gradient, an SVG sprite and text in English and Chinese is
// drawn into a software device, saved as PNG for a person to look at, and
// checked at pixels whose colour follows from the scene.

#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Render/DrawLayers.h"
#include "Engine/Render/Viewport.h"
#include "Engine/RenderBackend/DynamicTexture.h"
#include "Engine/RenderBackend/SdlTextureCache.h"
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

/// A small square somewhere over the scene, and a label, as a UI would move them.
class Mover : public DrawLayer {
public:
    Rect square{40, 300, 20, 20};
    Rect fallen{2000, 9000, 20, 20};  // a body fallen far off the output
    Rect corner{320, 600, 20, 20};
    std::string label = "Go";
    int DrawOrder() const override { return 200; }
    void BuildDrawList(DrawList& out) override {
        out.AddRect(square, Color{1, 0, 0, 1});
        out.AddRect(corner, Color{0, 0, 1, 0.5f});
        out.AddRect(fallen, Color{0, 1, 0, 1});
        TextStyle style;
        style.size = 20;
        out.AddText(label, Rect{0, 0, 100, 30}, style);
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

class RenderChangesTest : public RenderTest {
protected:
    /// A 360 x 640 device that keeps its frame, drawing `layer` in every
    /// frame as a window does (the test removes the layer at its end).
    RenderDevice& DrawEveryFrame(DrawLayer& layer) {
        RenderDevice& device = UseDevice({360, 640});
        GetWorld().System<DrawLayers>().Add(&layer);
        Renderer().SetDrawEveryFrame(true);
        return device;
    }
    using Steps = std::vector<std::pair<const char*, std::function<void()>>>;
    /// Each step's change, then a frame (`beforeFrame` runs first): drawn,
    /// whole or in areas as `whole` says, showing what drawing it afresh
    /// gives. The device gets its idle time after each frame, as a window's.
    void ExpectFreshFrames(RenderDevice& device, const Steps& steps, bool whole,
                           const std::function<void()>& beforeFrame = {}) {
        for (const auto& [name, change] : steps) {
            SCOPED_TRACE(name);
            change();
            if (beforeFrame) beforeFrame();
            Step(1);
            ASSERT_TRUE(Renderer().DrewThisFrame());
            EXPECT_EQ(!Renderer().DrawnArea(), whole) << (whole ? "drawn whole" : "areas, not the whole frame");
            const PixelImage shown = device.ReadPixels();
            EXPECT_TRUE(shown.rgba == Renderer().Capture().rgba);
            device.IdleWork(1.0);
        }
    }
};

TEST_F(RenderChangesTest, AWindowRedrawsOnlyWhatChanged) {
    Mover mover;
    RenderDevice& device = DrawEveryFrame(mover);
    RenderSystem& render = Renderer();
    Step(1);
    EXPECT_EQ(render.FramesDrawn(), 1u);
    EXPECT_FALSE(render.DrawnArea()) << "the first frame is drawn whole";
    Step(3);
    EXPECT_EQ(render.FramesDrawn(), 1u) << "a still screen is not drawn again";

    mover.fallen.y += 50;
    Step(1);
    EXPECT_EQ(render.FramesDrawn(), 1u) << "what moves off the output paints nothing";

    // While it falls on, only what changed on the output is redrawn (its
    // bound does not stretch the area to the output's corner).
    mover.square.x += 7;
    mover.fallen.y += 50;
    Step(1);
    ASSERT_EQ(render.FramesDrawn(), 2u);
    ASSERT_TRUE(render.DrawnArea());
    const Rect area = *render.DrawnArea();
    EXPECT_LE(area.x, 40.0f);
    EXPECT_GE(area.x + area.width, 67.0f) << "where it was and where it is";
    EXPECT_LT(area.width * area.height, 40.0f * 30.0f);
    // What was drawn piecewise is what a whole drawing gives.
    const PixelImage piecewise = device.ReadPixels();
    const PixelImage whole = render.Capture();
    ASSERT_EQ(piecewise.rgba.size(), whole.rgba.size());
    EXPECT_TRUE(piecewise.rgba == whole.rgba);

    // Changes far apart are redrawn each in its own area, not with all
    // that lies between them.
    mover.square.x += 7;
    mover.corner.y += 3;
    Step(1);
    ASSERT_EQ(render.FramesDrawn(), 4u);
    ASSERT_TRUE(render.DrawnAreas());
    ASSERT_EQ(render.DrawnAreas()->size(), 2u);
    for (const Rect& r : *render.DrawnAreas()) EXPECT_LT(r.width * r.height, 40.0f * 30.0f);
    EXPECT_GE(render.DrawnArea()->width, 280.0f) << "the area presented holds both";
    EXPECT_TRUE(device.ReadPixels().rgba == render.Capture().rgba);

    // A changed text redraws where its old and new glyphs lie (the hint
    // button's pulsing label), not the whole window.
    mover.label = "Stop";
    Step(1);
    EXPECT_EQ(render.FramesDrawn(), 6u);
    ASSERT_TRUE(render.DrawnArea());
    const Rect label = *render.DrawnArea();
    EXPECT_GT(label.width * label.height, 0.0f);
    EXPECT_LE(label.x + label.width, 104.0f);
    EXPECT_LE(label.y + label.height, 34.0f);
    EXPECT_TRUE(device.ReadPixels().rgba == render.Capture().rgba);
    // An emptied text redraws where it was.
    mover.label.clear();
    Step(1);
    EXPECT_EQ(render.FramesDrawn(), 8u);
    ASSERT_TRUE(render.DrawnArea());
    EXPECT_GT(render.DrawnArea()->width, 0.0f);
    EXPECT_TRUE(device.ReadPixels().rgba == render.Capture().rgba);
    // An output that lost its frame is drawn whole.
    render.Invalidate();
    Step(1);
    EXPECT_EQ(render.FramesDrawn(), 10u);
    EXPECT_FALSE(render.DrawnArea());
    GetWorld().System<DrawLayers>().Remove(&mover);
}

/// A level under a screen drawn over it, as the win screen is: sparks and a
/// moving square under a see-through dim of the whole output, a panel over
/// it that grows each frame over more than half the output (so the frame
/// is drawn whole).
class DimmedScreen : public DrawLayer {
public:
    Rect square{40, 300, 20, 20};
    float badge = 64;
    std::vector<Vec2> sparks{{30, 40}, {300, 500}, {200, 100}};
    float dim = 0.5f;
    bool secondDim = false;  // the win screen's over the level's result
    float panel = 380;  // high, across the whole output
    int DrawOrder() const override { return 250; }
    void BuildDrawList(DrawList& out) override {
        out.AddRect({0, 0, 360, 640}, Color{0.2f, 0.3f, 0.4f, 1});
        out.AddImage("Sprites/badge", {100, 200, badge, badge});
        out.AddRect(square, Color{1, 0, 0, 1});
        std::vector<Vertex> v;
        std::vector<int> idx;
        for (Vec2 p : sparks) {
            const int base = int(v.size());
            for (Vec2 corner : {Vec2{0, 0}, Vec2{12, 0}, Vec2{12, 12}, Vec2{0, 12}})
                v.push_back({p + corner, Color{1, 1, 0, 0.8f}, {corner.x / 12, corner.y / 12}});
            idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        if (!idx.empty()) out.AddTriangles(v, idx, "Sprites/badge");
        out.AddRect({0, 0, 360, 640}, Color{0, 0, 0, dim});
        // Between the dims, what paints nothing: a picture popping in from no size.
        if (secondDim) out.AddImage("Sprites/badge", {180, 320, 0, 0}), out.AddRect({0, 0, 360, 640}, Color{0.2f, 0, 0.3f, 0.4f});
        out.AddRect({0, 320 - panel / 2, 360, panel}, Color{0.9f, 0.8f, 0.2f, 0.9f});
        TextStyle style;
        style.size = 24;
        out.AddText("Level Complete!", Rect{0, 40, 360, 40}, style);
        // A claim: a clear input blocker over everything, and coins flying.
        if (!coins.empty()) out.AddRect({0, 0, 360, 640}, Color{0, 0, 0, 0});
        for (Vec2 c : coins) out.AddImage("Sprites/badge", {c.x, c.y, 30, 30}, Color::White(), {0, 0, 1, 1}, c.x, {15, 15});
    }
    std::vector<Vec2> coins;
};

TEST_F(RenderChangesTest, WholeFramesOverADimmedLevelDrawWhatAFreshDrawingDraws) {
    // Frames drawn whole over a level under a dim start from the pixels kept
    // at the dim, redrawn where what is under it changed: every frame must
    // be what drawing it afresh gives, whatever changed under the dim.
    DimmedScreen screen;
    RenderDevice& device = DrawEveryFrame(screen);
    RenderSystem& render = Renderer();
    // The sprites settle at their sizes first.
    Step(2);
    const Steps steps = {
        {"only the panel", [] {}},
        {"only the panel again", [] {}},
        {"the square moves under the dim", [&] { screen.square.x += 9; }},
        {"a second dim over the first", [&] { screen.secondDim = true; }},
        {"the square moves under both", [&] { screen.square.x += 9; }},
        {"a spark moves", [&] { screen.sparks[1].y += 30; }},
        {"a spark burns out", [&] { screen.sparks.erase(screen.sparks.begin()); }},
        {"the dim darkens", [&] { screen.dim = 0.7f; }},
        {"only the panel after it", [] {}},
        {"the square and a spark move apart", [&] { screen.square.y += 200, screen.sparks[0].x += 40; }},
        {"every spark burns out", [&] { screen.sparks.clear(); }},
    };
    // The panel grows: more than half the output changes. The kept pixels'
    // memory is made in the idle time after a frame.
    ExpectFreshFrames(device, steps, true, [&] { screen.panel += 20; });
    // A sprite under the dim drawn at a new size is drawn from another
    // raster until one of its own is made in idle time: the same command
    // then draws other pixels.
    screen.badge = 90;
    for (uint64_t f = 0; f < SdlTextureCache::kSteadyFrames + 4; ++f) {
        SCOPED_TRACE(f);
        screen.panel += f % 2 ? 20 : -20;
        Step(1);
        ASSERT_FALSE(render.DrawnArea());
        const PixelImage shown = device.ReadPixels();
        const bool shownStandIn = device.DrewStandIns();
        const PixelImage fresh = render.Capture();
        // The fresh drawing has a frame's raster budget of its own: where a
        // slow build spent the frame's on a stand-in, it may already have
        // the sprite's raster, and rightly draws other pixels.
        if (device.DrewStandIns() == shownStandIn) {
            EXPECT_TRUE(shown.rgba == fresh.rgba);
        }
        device.IdleWork(1.0);
    }
    GetWorld().System<DrawLayers>().Remove(&screen);
}

TEST_F(RenderChangesTest, AreasOverADimmedLevelDrawWhatAFreshDrawingDraws) {
    // Once a whole frame kept the pixels at the dim, a frame that redraws
    // areas (coins flying over the win screen) starts each from them and
    // draws only what lies over the dim, redrawing the kept pixels first
    // where what is under the dim changed: every frame must still be what
    // drawing it afresh gives.
    DimmedScreen screen;
    RenderDevice& device = DrawEveryFrame(screen);
    Step(2);
    // Whole frames (the panel growing) until the pixels are kept at the
    // first dim and used; then the second dim comes over it.
    for (int f = 0; f < 5; ++f) {
        screen.secondDim = f == 4;
        screen.panel += 20;
        Step(1);
        device.IdleWork(1.0);
    }
    const Steps steps = {
        {"the claim: the blocker and coins come", [&] { screen.coins = {{40, 400}, {250, 420}}; }},
        {"the coins fly apart", [&] { screen.coins[0].y -= 60, screen.coins[1].x += 30; }},
        {"a coin flies over the square while it moves under the dims", [&] { screen.coins[0] = {50, 290}, screen.square.x += 9; }},
        {"only the square moves, far from the coins", [&] { screen.square.y += 200; }},
        {"a spark moves under the dims, a coin lands", [&] { screen.sparks[1].y += 30, screen.coins.pop_back(); }},
        {"the coins are gone", [&] { screen.coins.clear(); }},
    };
    ExpectFreshFrames(device, steps, false);
    GetWorld().System<DrawLayers>().Remove(&screen);
}

/// A sprite and a dynamic texture that stay on screen while a small square
/// moves over the sprite's top edge.
class Renewing : public DrawLayer {
public:
    Rect sprite{40, 100, 100, 100};
    Rect square{40, 96, 8, 8};
    std::string dynamic;
    int DrawOrder() const override { return 260; }
    void BuildDrawList(DrawList& out) override {
        out.AddRect({0, 0, 360, 640}, Color{0.2f, 0.3f, 0.4f, 1});
        out.AddImage("Sprites/badge", sprite);
        if (!dynamic.empty()) out.AddImage(dynamic, {200, 400, 64, 64});
        out.AddRect(square, Color{1, 0, 0, 1});
    }
};

TEST_F(RenderChangesTest, ACommandWhoseTextureWasMadeAnewIsRedrawnWhole) {
    // The same command draws other pixels once its texture was made anew:
    // a sprite drawn from a bucket gets its own raster in the idle time, a
    // dynamic texture gets new pixels. Each frame that redraws only areas
    // must still be what drawing it afresh gives, not the new texture only
    // where an area happens to cross the sprite.
    Renewing screen;
    const std::shared_ptr<DynamicTexture> wave = DynamicTexture::Create(4, 4);
    auto paint = [&](uint8_t shade) {
        ASSERT_TRUE(wave->SetPixels(std::vector<uint8_t>(4 * 4 * 4, shade)));
        wave->Apply();
    };
    paint(40);
    screen.dynamic = wave->Path();
    RenderDevice& device = DrawEveryFrame(screen);
    RenderSystem& render = Renderer();
    Step(1);  // the first showing: the sprite's raster is of its size
    device.IdleWork(1.0);
    screen.sprite = {40, 100, 77, 77};  // a bucket's raster for now
    ExpectFreshFrames(device, {{"the sprite at another size", [] {}}}, false);
    const PixelImage first = render.Capture();
    auto moveSquare = [&] { screen.square.x = screen.square.x < 120 ? screen.square.x + 3 : 40; };
    Steps steps(SdlTextureCache::kSteadyFrames + 3, {"the square moves over the sprite", moveSquare});
    steps.emplace_back("the dynamic texture's pixels applied again, nothing else", [&] { paint(200); });
    steps.emplace_back("the dynamic texture's pixels applied again, the square moves", [&] { paint(90), moveSquare(); });
    ExpectFreshFrames(device, steps, false);
    // The sprite's bottom half, away from the square: its own raster was
    // made, and draws other pixels than the bucket did.
    bool differs = false;
    const PixelImage last = render.Capture();
    for (int y = 150; y < 175; ++y) {
        const size_t row = (size_t(y) * size_t(last.width) + 42) * 4;
        differs |= !std::equal(first.rgba.begin() + std::ptrdiff_t(row), first.rgba.begin() + std::ptrdiff_t(row + 73 * 4),
                               last.rgba.begin() + std::ptrdiff_t(row));
    }
    EXPECT_TRUE(differs) << "the sprite's own raster draws as the bucket did: the test shows nothing";
    GetWorld().System<DrawLayers>().Remove(&screen);
}

/// One sprite, drawn far larger than a frame's raster budget allows for on its first showing.
class BigSprite : public DrawLayer {
public:
    Rect rect{0, 0, 700, 700};
    bool grey = false;
    int DrawOrder() const override { return 300; }
    void BuildDrawList(DrawList& out) override {
        out.AddImage("Sprites/badge", rect, Color::White(), {0, 0, 1, 1}, 0, {}, grey);
    }
};

TEST_F(RenderChangesTest, ABigSpriteWithNothingOfItHeldHoldsItsFrameAndAnotherSizeStandsInMeanwhile) {
    BigSprite big;
    RenderDevice& device = DrawEveryFrame(big);
    RenderSystem& render = Renderer();
    // Nothing shown yet: the first frame is drawn at once, whatever it costs.
    Step(1);
    EXPECT_EQ(render.FramesDrawn(), 1u);
    EXPECT_EQ(render.FramesHeld(), 0u);
    // Grey: nothing of it held, too big for the budget: the frame is held
    // (the window keeps the last) until idle time made it.
    big.grey = true;
    Step(1);
    EXPECT_EQ(render.FramesDrawn(), 1u);
    EXPECT_EQ(render.FramesHeld(), 1u);
    EXPECT_FALSE(render.DrewThisFrame()) << "nothing to present";
    EXPECT_FALSE(device.IdleWork(5.0));
    Step(1);
    EXPECT_EQ(render.FramesDrawn(), 2u);
    EXPECT_EQ(render.FramesHeld(), 1u);
    EXPECT_TRUE(device.ReadPixels().rgba == render.Capture().rgba);
    // Larger: drawn at once from the size held, and whole again, though
    // nothing changed, once idle time made its own.
    big.rect = {0, 0, 1100, 1100};
    const uint64_t drawn = render.FramesDrawn();
    Step(1);
    EXPECT_EQ(render.FramesDrawn(), drawn + 1);
    EXPECT_EQ(render.FramesHeld(), 1u);
    EXPECT_FALSE(device.IdleWork(5.0));
    Step(1);
    EXPECT_EQ(render.FramesDrawn(), drawn + 2);
    EXPECT_TRUE(device.ReadPixels().rgba == render.Capture().rgba);
    const uint64_t settled = render.FramesDrawn();  // the capture draws one of its own
    Step(1);
    EXPECT_EQ(render.FramesDrawn(), settled) << "a still frame again";
    GetWorld().System<DrawLayers>().Remove(&big);
}

}  // namespace
}  // namespace lg::test
