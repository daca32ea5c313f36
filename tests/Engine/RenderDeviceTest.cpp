// Draw list execution on the software device: nested clips, images with
// uv, tint, rotation, mirroring and grey, textured triangles, missing
// sprites, and SVG sharpness buckets.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <tuple>

#include "Engine/Core/Resources.h"
#include "Engine/RenderBackend/RenderDevice.h"
#include "Engine/RenderBackend/SdlTextCache.h"
#include "Engine/RenderBackend/SdlTextureCache.h"
#include "support/RenderFixture.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Fully saturated opaque colours, so a missed tint, blend or clip moves at least one channel from
// one end of its range to the other.
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
const Color kBadgeGreen = Color::FromRgba(0x22AA44FF);

// Each test gets its own 200 x 200 device cleared to opaque black, so a pixel that nothing painted
// reads black. The fixture also points the resources at the test folder, which is where the badge
// is found.
class RenderDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseTestResources();
        mDevice = CreateSoftwareRenderDevice({200, 200});
        ASSERT_TRUE(mDevice);
        mDevice->Clear(Color::Black());
    }
    // Executes the list on top of whatever the device already shows: nothing is cleared here. A
    // test that runs two lists sees the second over the first, and one that needs a fresh frame
    // must call Clear itself.
    PixelImage Run(const DrawList& list) {
        mDevice->Execute(list);
        return mDevice->ReadPixels();
    }
    // Replaced halfway through one test, to compare a device that has made its sprites with a new
    // one that has not.
    std::unique_ptr<RenderDevice> mDevice;
};

// A pushed clip can narrow the clip around it but not widen it, and a pop brings back the one
// before. The probes sit close to the edges: (119, 119) is the last green pixel of 60..120, while
// (121, 121) is outside both clips and stays black.
TEST_F(RenderDeviceTest, NestedClipsIntersectAndEndWithTheirList) {
    DrawList list;
    list.PushClip({20, 20, 100, 100});
    list.AddRect({0, 0, 200, 200}, kRed);  // fills the outer clip only
    list.PushClip({60, 60, 100, 100});     // inside: 60..120
    list.AddRect({0, 0, 200, 200}, kGreen);
    list.PushClip({150, 150, 20, 20});     // disjoint from the others: draws nothing
    list.AddRect({0, 0, 200, 200}, kBlue);
    list.PopClip();
    list.PopClip();
    // The rectangle itself starts at 0, so (10, 10) stays black and (25, 100) turns blue only if
    // the outer clip is in force again after the two pops. (35, 10) lies in its columns but above
    // the clip's top at 20.
    list.AddRect({0, 0, 40, 200}, kBlue);  // back in the outer clip: 20..40
    list.PushClip({0, 0, 10, 10});         // left open: ends with the list
    PixelImage image = Run(list);

    struct Probe {
        int x, y;
        Color expected;
    };
    const Probe probes[] = {
        {10, 10, Color::Black()}, {25, 100, kBlue},  {50, 50, kRed},          {70, 70, kGreen},
        {119, 119, kGreen},       {115, 50, kRed},   {121, 121, Color::Black()}, {160, 160, Color::Black()},
        {35, 10, Color::Black()}, {45, 100, kRed},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(Near(image.At(p.x, p.y), p.expected)) << p.x << "," << p.y << ": " << Describe(image.At(p.x, p.y));

    // The next list is not clipped by what the first left open.
    DrawList next;
    // Lies outside both the 10 x 10 clip left open and the older 20..120 one, so either of them
    // leaking into this list would leave (175, 25) black.
    next.AddRect({150, 0, 50, 50}, kGreen);
    EXPECT_TRUE(Near(Run(next).At(175, 25), kGreen));
}

// The list is run twice and still one warning is expected, so a command list drawn frame after
// frame does not fill the log.
TEST_F(RenderDeviceTest, AStrayPopIsIgnoredWithOneWarning) {
    LogCapture log;
    DrawList list;
    list.PushClip({0, 0, 50, 50});
    list.PopClip();
    list.PopClip();  // one too many
    // Reaches far past the 50 x 50 clip that was popped: (150, 150) is green only if the extra pop
    // left drawing unclipped.
    list.AddRect({0, 0, 200, 200}, kGreen);
    PixelImage image = Run(list);
    Run(list);
    EXPECT_TRUE(Near(image.At(150, 150), kGreen)) << "the stray pop did not clip";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// The arguments after the rectangle are tint, uv rectangle, rotation, pivot and the grey flag. The
// pictures partly overlap, so the probes are chosen where the later one does not disturb the
// earlier one.
TEST_F(RenderDeviceTest, ImagesTakeUvTintMirroringRotationAndGrey) {
    // The badge: a green disc, a white square in its top-left corner.
    DrawList list;
    list.AddImage("Sprites/badge", {0, 0, 64, 64});
    // A negative width runs leftwards from x = 100, so this covers 36..100 and paints over the
    // right part of the first badge. The green probe at x = 32 stays clear of it.
    list.AddImage("Sprites/badge", {100, 0, -64, 64});                    // mirrored: the square at top-right
    list.AddImage("Sprites/badge", {0, 100, 64, 64}, kRed);                // tinted: the square turns red
    // A quarter of the uv range is 16 of the badge's 64 pixels, enlarged four times. The probe at
    // (120, 90) is 20 pixels in, which is badge pixel 5 and inside the white square; (160, 130) is
    // 60 in, badge pixel 15, already on the disc.
    list.AddImage("Sprites/badge", {100, 70, 64, 64}, Color::White(), {0, 0, 0.25f, 0.25f});  // the corner alone
    // The pivot is given relative to the rectangle, so {32, 32} is its middle and the half turn
    // keeps it in place. The white square moves from the top-left to the bottom-right, near (59,
    // 195).
    list.AddImage("Sprites/badge", {0, 136, 64, 64}, Color::White(), {0, 0, 1, 1}, 180, {32, 32});  // upside down
    list.AddImage("Sprites/badge", {136, 136, 64, 64}, Color::White(), {0, 0, 1, 1}, 0, {}, true);  // grey
    PixelImage image = Run(list);
    std::string error;
    ASSERT_TRUE(image.SavePng(OutputPath("device_images.png"), error)) << error;

    EXPECT_TRUE(Near(image.At(5, 5), Color::White())) << Describe(image.At(5, 5));
    EXPECT_TRUE(Near(image.At(32, 58), kBadgeGreen, 0.1f)) << Describe(image.At(32, 58));
    EXPECT_TRUE(Near(image.At(100 - 5, 5), Color::White())) << "mirrored: " << Describe(image.At(95, 5));
    // Five pixels in from the left edge of the mirrored picture: an unmirrored drawing over the
    // same 36..100 would put the white square here.
    EXPECT_FALSE(Near(image.At(100 - 59, 5), Color::White())) << Describe(image.At(41, 5));
    EXPECT_TRUE(Near(image.At(5, 105), kRed)) << "tinted: " << Describe(image.At(5, 105));
    EXPECT_TRUE(Near(image.At(120, 90), Color::White())) << "uv: " << Describe(image.At(120, 90));
    EXPECT_TRUE(Near(image.At(160, 130), kBadgeGreen, 0.1f)) << "uv: " << Describe(image.At(160, 130));
    EXPECT_TRUE(Near(image.At(64 - 5, 136 + 64 - 5), Color::White())) << "turned: " << Describe(image.At(59, 195));
    // The same spot of the badge as the green probe at (32, 58). Equal channels show that the
    // colour is gone, and the lower bound shows that the disc was drawn at all and not left black.
    Color grey = image.At(136 + 32, 136 + 58);
    EXPECT_NEAR(grey.r, grey.g, 0.02f);
    EXPECT_NEAR(grey.g, grey.b, 0.02f);
    EXPECT_GT(grey.r, 0.3f) << Describe(grey);
}

TEST_F(RenderDeviceTest, TexturedTrianglesMapUv) {
    DrawList list;
    // Corners run clockwise from the top-left, and the two triangles share the diagonal from
    // corner 0 to corner 2. Stretched over 200 pixels, (100, 180) has uv (0.5, 0.9) and lands on
    // the disc, while (195, 195) has uv 0.975 and falls in the clear corner, where the black below
    // must show.
    std::vector<Vertex> quad = {{{0, 0}, Color::White(), {0, 0}},
                                {{200, 0}, Color::White(), {1, 0}},
                                {{200, 200}, Color::White(), {1, 1}},
                                {{0, 200}, Color::White(), {0, 1}}};
    list.AddTriangles(quad, {0, 1, 2, 0, 2, 3}, "Sprites/badge");
    PixelImage image = Run(list);
    EXPECT_TRUE(Near(image.At(10, 10), Color::White())) << Describe(image.At(10, 10));
    EXPECT_TRUE(Near(image.At(100, 180), kBadgeGreen, 0.1f)) << Describe(image.At(100, 180));
    EXPECT_TRUE(Near(image.At(195, 195), Color::Black())) << Describe(image.At(195, 195));
}

TEST_F(RenderDeviceTest, QuadsSharingAnEdgeARoundingErrorOffAWholePixelLeaveNoGap) {
    // Tile edges computed in floats land a hair beside the pixel boundary.
    for (float edge : {59.99998f, 100.00002f, 139.99997f, 120.0f}) {
        SCOPED_TRACE(edge);
        // Without this the red of the round before would fill a gap and hide it.
        mDevice->Clear(Color::Black());
        DrawList list;
        for (auto [left, right] : {std::pair{20.0f, edge}, std::pair{edge, 180.0f}})
            list.AddTriangles({{{left, 20}, kRed, {}}, {{right, 20}, kRed, {}}, {{right, 180}, kRed, {}},
                               {{left, 180}, kRed, {}}},
                              {0, 1, 2, 0, 2, 3});
        PixelImage image = Run(list);
        // Row 100 crosses both quads, and the columns run over their full joint width of 20..180.
        // The assertion ends the test at the first black column.
        for (int x = 20; x < 180; ++x) ASSERT_TRUE(Near(image.At(x, 100), kRed)) << "column " << x;
    }
}

TEST_F(RenderDeviceTest, FillsReplaceWhenOpaqueAndBlendWhenNot) {
    DrawList list;
    list.AddRect({0, 0, 200, 200}, kBlue);
    list.AddRect({0, 0, 100, 200}, kRed);                  // opaque: replaces the blue
    // Half of red over half of the blue gives {0.5, 0, 0.5}, and the result stays opaque because
    // what lies below is.
    list.AddRect({100, 0, 100, 200}, Color{1, 0, 0, 0.5f});  // half: blends with it
    PixelImage image = Run(list);
    EXPECT_TRUE(Near(image.At(50, 100), kRed)) << Describe(image.At(50, 100));
    EXPECT_TRUE(Near(image.At(150, 100), Color{0.5f, 0, 0.5f, 1})) << Describe(image.At(150, 100));
}

TEST_F(RenderDeviceTest, TranslucentFillsBlendEveryPixelTheyCoverAndNoOther) {
    DrawList list;
    list.AddRect({0, 0, 200, 200}, kBlue);
    // Covers columns 10..159 and rows 5..174, so the probes come in pairs on either side of its
    // edges: (159, 174) is blended, while (160, 100) and (85, 175) are still plain blue.
    list.AddRect({10, 5, 150, 170}, Color{1, 0, 0, 0.5f});     // taller than any strip, ends mid-strip
    // Only rows 180..199 of it are on the output, at full width. A quarter of green over blue
    // gives {0, 0.25, 0.75}, checked at both far corners of that band.
    list.AddRect({-50, 180, 400, 100}, Color{0, 1, 0, 0.25f});  // runs off the output on three sides
    // It spans the whole output, so treating it as a fill that replaces would wipe out all the
    // results before it.
    list.AddRect({0, 0, 200, 200}, Color{1, 1, 1, 0});           // fully transparent: nothing
    // Columns 170..189 and rows 0..49, clear of the red rectangle that ends at 160, so the yellow
    // blends with plain blue to {0.5, 0.5, 0.5}.
    list.PushClip({170, 0, 20, 50});
    list.AddRect({0, 0, 200, 200}, Color{1, 1, 0, 0.5f});       // only inside the clip
    list.PopClip();
    PixelImage image = Run(list);
    const Color blue = kBlue, halfRed{0.5f, 0, 0.5f, 1}, quarterGreen{0, 0.25f, 0.75f, 1},
                halfYellow{0.5f, 0.5f, 0.5f, 1};
    const struct {
        int x, y;
        Color expected;
    } cases[] = {
        {10, 5, halfRed},   {159, 174, halfRed}, {85, 100, halfRed},  {9, 100, blue},   {160, 100, blue},
        {85, 4, blue},      {85, 175, blue},     {0, 180, quarterGreen}, {199, 199, quarterGreen},
        {100, 179, blue},   {170, 0, halfYellow}, {189, 49, halfYellow}, {169, 20, blue}, {190, 20, blue},
        {180, 50, blue},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(image.At(c.x, c.y), c.expected)) << c.x << ", " << c.y << ": " << Describe(image.At(c.x, c.y));
}

TEST_F(RenderDeviceTest, OnlyAWholeOpaqueUnclippedCoverHidesTheClearAndWhatCameBefore) {
    // The device skips what a later command paints over entirely; these lists
    // each leave something of the clear or of earlier commands to see.
    const Color clear = kBlue, halfRed{0.5f, 0, 0.5f, 1};
    const std::vector<Vertex> badge = {{{0, 0}, Color::White(), {0, 0}}, {{200, 0}, Color::White(), {1, 0}},
                                       {{200, 200}, Color::White(), {1, 1}}, {{0, 200}, Color::White(), {0, 1}}};
    struct Probe {
        int x, y;
        Color expected;
    };
    struct Case {
        const char* name;
        // Fills the list when the case runs. A lambda that captures the vertices holds them by
        // reference, so they are declared before the table and outlive the loop.
        std::function<void(DrawList&)> build;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {"nothing drawn: the clear",
         [](DrawList&) {},
         {{5, 5, clear}}},
        {"a cover under a narrowing clip",
         [](DrawList& l) {
             l.PushClip({0, 0, 100, 200});
             // The rectangle is larger than the output, but the clip keeps it to the left half.
             // Judging the cover by the rectangle alone would drop the clear that (150, 50) still
             // has to show.
             l.AddRect({-10, -10, 220, 220}, kGreen);
             l.PopClip();
         },
         {{50, 50, kGreen}, {150, 50, clear}}},
        {"a see-through whole rect",
         [](DrawList& l) { l.AddRect({0, 0, 200, 200}, Color{1, 0, 0, 0.5f}); },
         {{100, 100, halfRed}}},
        {"a whole sprite with clear pixels",
         [&](DrawList& l) { l.AddTriangles(badge, {0, 1, 2, 0, 2, 3}, "Sprites/badge"); },
         {{198, 198, clear}, {10, 10, Color::White()}}},
        {"a cover in a clip of the whole output, then more",
         [](DrawList& l) {
             // Lies wholly under the green that follows, so (25, 25) ends green whether this is
             // skipped or painted over. The red square added after the cover must survive.
             l.AddRect({0, 0, 50, 50}, kRed);
             l.PushClip({0, 0, 200, 200});
             l.AddRect({0, 0, 200, 200}, kGreen);
             l.PopClip();
             l.AddRect({150, 150, 50, 50}, kRed);
         },
         {{25, 25, kGreen}, {175, 175, kRed}, {100, 100, kGreen}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList stale;  // what a clear that went missing would leave showing
        stale.AddRect({0, 0, 200, 200}, Color{1, 1, 0, 1});
        Run(stale);
        // Must come after the stale yellow has been drawn. If this clear were lost, the
        // half-transparent red would blend with yellow to {1, 0.5, 0} instead of with blue to
        // {0.5, 0, 0.5}.
        mDevice->Clear(clear);
        DrawList list;
        c.build(list);
        PixelImage image = Run(list);
        for (const Probe& p : c.probes)
            EXPECT_TRUE(Near(image.At(p.x, p.y), p.expected, 0.02f)) << p.x << "," << p.y << ": " << Describe(image.At(p.x, p.y));
    }
}

TEST_F(RenderDeviceTest, AFrameOfListsDrawsWhatItsListsDrawOneByOneWhenALaterListCoversTheOutputOrNot) {
    // A later list's whole opaque cover hides the lists before it (they are
    // skipped); every near miss must leave them showing.
    const char* kOpaque = "Sprites/Backgrounds/Day";
    // The first two entries cover the output: the mirrored one spans -10..210 across and -5..205
    // down. The others each break one condition, such as opacity, rotation, full size or an
    // unnarrowed clip, except for the last, where an opaque fill still covers and a blend follows
    // it.
    const std::vector<std::pair<const char*, std::function<void(DrawList&)>>> cases = {
        {"an opaque picture over the output", [&](DrawList& l) { l.AddImage(kOpaque, {0, 0, 200, 200}); }},
        {"the same, mirrored and past the edges", [&](DrawList& l) { l.AddImage(kOpaque, {210, -5, -220, 210}); }},
        {"the same, see-through", [&](DrawList& l) { l.AddImage(kOpaque, {0, 0, 200, 200}, Color{1, 1, 1, 0.5f}); }},
        {"the same, turned", [&](DrawList& l) { l.AddImage(kOpaque, {0, 0, 200, 200}, Color::White(), {0, 0, 1, 1}, 3, {100, 100}); }},
        {"the same, a pixel short", [&](DrawList& l) { l.AddImage(kOpaque, {1, 0, 199, 200}); }},
        {"the same, under a narrowing clip",
         [&](DrawList& l) {
             l.PushClip({0, 0, 200, 150});
             l.AddImage(kOpaque, {0, 0, 200, 200});
             l.PopClip();
         }},
        {"a picture with clear pixels", [](DrawList& l) { l.AddImage("Sprites/badge", {0, 0, 200, 200}); }},
        {"an opaque fill, then a see-through one",
         [](DrawList& l) {
             l.AddRect({0, 0, 200, 200}, kGreen);
             l.AddRect({0, 0, 200, 200}, Color{1, 0, 0, 0.5f});
         }},
    };
    DrawList under;
    under.AddRect({0, 0, 200, 200}, kBlue);
    under.AddImage("Sprites/badge", {20, 20, 64, 64});
    auto one = CreateSoftwareRenderDevice({200, 200});
    ASSERT_TRUE(one);
    for (const auto& [name, build] : cases) {
        SCOPED_TRACE(name);
        // Starts as two copies of the lower list; the second is emptied and refilled by the case,
        // so the frame is the lower list followed by the one that may cover it.
        std::vector<DrawList> lists(2, under);
        lists[1].Clear();
        build(lists[1]);
        // Red shows through if the lower list is skipped by mistake, because that list would have
        // covered it with blue. With a picture one pixel short, for example, column 0 must be
        // blue.
        one->Clear(kRed);
        for (const DrawList& l : lists) one->Execute(l);
        mDevice->Clear(kRed);
        // Takes both lists at once, so the device can look ahead to the second before drawing the
        // first. The other device gets them one at a time and serves as the reference, and the two
        // must match byte for byte.
        mDevice->ExecuteAll(lists);
        EXPECT_TRUE(one->ReadPixels().rgba == mDevice->ReadPixels().rgba);
    }
}

TEST_F(RenderDeviceTest, AnAreaRedrawnUnderAWholeCoverShowsTheCoverInsideAndKeepsTheRestOutside) {
    // A frame that redraws a small area of a screen with an opaque
    // background: the background is drawn there (what came before it is
    // hidden), and nothing outside the area changes.
    DrawList stale;
    stale.AddRect({0, 0, 200, 200}, Color{1, 1, 0, 1});
    Run(stale);
    // Clears 40..100 in both directions and also confines the list that follows to that area: its
    // rectangles span the whole output, yet (20, 20) and (150, 150) must keep the stale yellow.
    mDevice->ClearArea(kBlue, {40, 40, 60, 60});
    DrawList list;
    list.AddRect({0, 0, 200, 200}, kRed);
    list.AddRect({0, 0, 200, 200}, kGreen);
    // Comes after the green cover, so it must be drawn although the red fill before the cover may
    // be skipped.
    list.AddRect({60, 60, 10, 10}, kRed);
    PixelImage image = Run(list);
    for (auto [x, y, expected] : std::vector<std::tuple<int, int, Color>>{
             {45, 45, kGreen}, {65, 65, kRed}, {95, 95, kGreen}, {20, 20, Color{1, 1, 0, 1}}, {150, 150, Color{1, 1, 0, 1}}})
        EXPECT_TRUE(Near(image.At(x, y), expected, 0.02f)) << x << "," << y << ": " << Describe(image.At(x, y));
}

// Here mirroring comes from swapped u values and the tint from the vertex colours, not from a
// negative width or a tint argument. The probe at (98, 198) has uv 0.98, in the clear corner, so
// the black below has to show even with a tint.
TEST_F(RenderDeviceTest, UprightSpriteQuadsKeepUvMirroringTintAndTransparency) {
    // The badge: a green disc, a white square in its top-left corner, clear around the disc.
    DrawList list;
    // Upright quads: drawn as rectangle copies, mirrored by their uv.
    const std::vector<Vertex> mirrored = {{{100, 0}, Color::White(), {1, 0}}, {{200, 0}, Color::White(), {0, 0}},
                                          {{200, 100}, Color::White(), {0, 1}}, {{100, 100}, Color::White(), {1, 1}}};
    const std::vector<Vertex> tinted = {{{0, 100}, kRed, {0, 0}}, {{100, 100}, kRed, {1, 0}},
                                        {{100, 200}, kRed, {1, 1}}, {{0, 200}, kRed, {0, 1}}};
    list.AddTriangles(mirrored, {0, 1, 2, 0, 2, 3}, "Sprites/badge");
    list.AddTriangles(tinted, {0, 1, 2, 0, 2, 3}, "Sprites/badge");
    PixelImage image = Run(list);
    EXPECT_TRUE(Near(image.At(195, 5), Color::White())) << "mirrored: " << Describe(image.At(195, 5));
    EXPECT_TRUE(Near(image.At(150, 90), kBadgeGreen, 0.1f)) << Describe(image.At(150, 90));
    EXPECT_TRUE(Near(image.At(5, 105), kRed)) << "tinted: " << Describe(image.At(5, 105));
    EXPECT_TRUE(Near(image.At(98, 198), Color::Black())) << "clear corner: " << Describe(image.At(98, 198));
}

// Three commands name two missing paths, and the list is run twice. Two warnings mean that a path
// is reported once, whether an image or triangles ask for it and however often it is drawn.
TEST_F(RenderDeviceTest, AMissingSpriteDrawsNothingAndWarnsOnce) {
    LogCapture log;
    DrawList list;
    list.AddImage("Sprites/nowhere", {0, 0, 100, 100});
    list.AddTriangles({{{0, 0}, Color::White(), {0, 0}}, {{100, 0}, Color::White(), {1, 0}},
                       {{0, 100}, Color::White(), {0, 1}}},
                      {0, 1, 2}, "Sprites/nowhere");
    list.AddImage("../outside", {0, 0, 100, 100});
    PixelImage image = Run(list);
    Run(list);
    EXPECT_TRUE(Near(image.At(20, 20), Color::Black()));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "one per path";
    EXPECT_TRUE(log.Contains("Sprites/nowhere", LogLevel::Warning));
}

TEST_F(RenderDeviceTest, PngSpritesLoadAndScreenshotsSaveAsPng) {
    // A 2 x 2 picture saved as PNG into a resource folder, then drawn from it.
    PixelImage quad;
    quad.width = quad.height = 2;
    // Four bytes a pixel, red, green, blue, alpha, in rows from the top: red and green above, blue
    // and white below. Enlarged to 200 pixels, each takes a 100-pixel quarter, and the probes stay
    // well away from the seams.
    quad.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::filesystem::path root = std::filesystem::path(OutputPath("png_root"));
    std::filesystem::create_directories(root / "Sprites");
    std::string error;
    ASSERT_TRUE(quad.SavePng((root / "Sprites" / "quad.png").string(), error)) << error;
    // Replaces the test folders for the whole process, so they are put back below. That waits
    // until the list has run, because the sprite is looked up by its path when it is drawn.
    Resources::SetRoots({root});
    DrawList list;
    list.AddImage("Sprites/quad", {0, 0, 200, 200});
    PixelImage image = Run(list);
    UseTestResources();
    const std::pair<Vec2, Color> probes[] = {
        {{20, 20}, kRed}, {{180, 20}, kGreen}, {{20, 180}, kBlue}, {{180, 180}, Color::White()}};
    for (auto [at, expected] : probes)
        EXPECT_TRUE(Near(image.At(int(at.x), int(at.y)), expected)) << Describe(image.At(int(at.x), int(at.y)));
}

// IdleWork answers whether something still waits. With no time it makes nothing and returns true;
// with enough time it returns false, and the missing sprite in the list must not keep it waiting
// for ever.
TEST_F(RenderDeviceTest, WhatIsListedAheadIsMadeInTheIdleTimeAndDrawsTheSame) {
    // A level's load lists its sprites and texts; the idle time after it makes them.
    DrawList list;
    list.AddImage("Sprites/badge", {10, 10, 120, 90});
    TextStyle style;
    style.size = 24;
    list.AddText("Level 7", {0, 150, 200, 40}, style);
    list.AddImage("Sprites/no_such_sprite", {0, 0, 50, 50});
    mDevice->ReadyAhead({list});
    EXPECT_TRUE(mDevice->IdleWork(0)) << "listed, not made yet";
    EXPECT_FALSE(mDevice->IdleWork(5)) << "made in the idle time; nothing more waits";
    mDevice->Clear(Color::Black());
    const PixelImage ahead = Run(list);
    // The same list on a device that made everything as it drew it.
    mDevice = CreateSoftwareRenderDevice({200, 200});
    ASSERT_TRUE(mDevice);
    mDevice->Clear(Color::Black());
    const PixelImage drawn = Run(list);
    EXPECT_EQ(ahead.rgba, drawn.rgba);
    mDevice->ReadyAhead({list});
    EXPECT_FALSE(mDevice->IdleWork(0)) << "all of it is held already";
}

TEST(TextureCache, SpritesNotDrawnForAWhileAreDroppedAndMadeAgainWhenDrawn) {
    PixelImage quad;
    quad.width = quad.height = 2;
    // Sixteen bytes of 255 are 2 x 2 white pixels with full alpha, which is why the texture is
    // later expected to be marked opaque.
    quad.rgba.assign(16, 255);
    std::filesystem::path root = std::filesystem::path(OutputPath("cache_root"));
    std::filesystem::create_directories(root / "Sprites");
    std::string error;
    ASSERT_TRUE(quad.SavePng((root / "Sprites" / "quad.png").string(), error)) << error;
    Resources::SetRoots({root});
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer);
    {
        // The cache lives in an inner scope so that its textures are released before the renderer
        // they belong to is destroyed.
        SdlTextureCache cache(renderer);
        ASSERT_TRUE(cache.Get("Sprites/quad", {2, 2}, false));
        // The grey variant is drawn every frame; the plain one only at first.
        for (uint64_t f = 0; f <= FrameClock::kUnusedFrames + FrameClock::kSweepEvery; ++f) {
            ASSERT_TRUE(cache.Get("Sprites/quad", {2, 2}, true));
            cache.NextFrame();
        }
        EXPECT_EQ(cache.Size(), 1u) << "only the texture still drawn is kept";
        const SdlTextureCache::Texture* again = cache.Get("Sprites/quad", {2, 2}, false);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->width, 2);
        EXPECT_TRUE(again->opaque);
        EXPECT_EQ(cache.Size(), 2u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    UseTestResources();
}

/// A software renderer over a small surface, for the texture cache.
struct CacheRenderer {
    // Declared before the renderer because members are initialised in this order and the renderer
    // draws into the surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // Releases the renderer before the surface it draws into. Tests declare this object ahead of
    // their cache, so the cache is destroyed first.
    ~CacheRenderer() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

/// Draws `size` on `frames` frames in a row.
void DrawFor(SdlTextureCache& cache, Vec2 size, uint64_t frames) {
    // The frame advances before the draw, so on return the last drawn frame is still the current
    // one and a further Get counts for that same frame. A failed assertion leaves this helper
    // only; the calling test goes on.
    for (uint64_t f = 0; f < frames; ++f) {
        cache.NextFrame();
        ASSERT_TRUE(cache.Get("Sprites/badge", size, false));
    }
}

TEST(TextureCache, ForItsOwnBlitterAnSvgHeldAtOneSizeGetsATextureOfThatSizeInIdleTime) {
    UseTestResources();
    CacheRenderer r;
    ASSERT_TRUE(r.renderer);
    // A deadline rather than a duration, so it is computed anew at each call and gives that call
    // its full five seconds.
    const auto idle = [] { return SdlTextureCache::Clock::now() + std::chrono::seconds(5); };
    {
        SdlTextureCache cache(r.renderer);
        // Has to be set before the first Get: without it, 90 pixels would need a scale of 1.41 and
        // get the 1.5 bucket, 96 wide, as the second cache below shows.
        cache.SetOwnBlitter(true);
        // The badge is 64 x 64. Shown for the first time, it is made at the size it is drawn.
        const SdlTextureCache::Texture* first = cache.Get("Sprites/badge", {90, 90}, false);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->width, 90) << "a first showing is exact";
        EXPECT_TRUE(first->pixels) << "kept for the device's own copies";
        EXPECT_FALSE(first->texture) << "the renderer's copy waits until SDL draws it";
        // Another size of it: 70 pixels rounds up to the 1.5 bucket, 96.
        DrawFor(cache, {70, 70}, 1);
        EXPECT_EQ(cache.Get("Sprites/badge", {70, 70}, false)->width, 96) << "a further size seen once is a bucket";
        // Long enough to earn a raster of its own, but frames alone do not make it: the bucket
        // stays in use until the idle work has run.
        DrawFor(cache, {70, 70}, SdlTextureCache::kSteadyFrames);
        EXPECT_EQ(cache.Get("Sprites/badge", {70, 70}, false)->width, 96) << "made in idle time, not in a frame";
        EXPECT_FALSE(cache.IdleWork(idle())) << "nothing more waits";
        cache.NextFrame();
        const SdlTextureCache::Texture* steady = cache.Get("Sprites/badge", {70, 70}, false);
        ASSERT_TRUE(steady);
        EXPECT_EQ(steady->width, 70);
        EXPECT_EQ(steady->height, 70);
        EXPECT_EQ(cache.Size(), 2u) << "the two exact sizes; the bucket the second replaced is gone";
        // A size that changes every frame (a pop-in) stays on its bucket.
        for (int f = 0; f < int(SdlTextureCache::kSteadyFrames) + 5; ++f) {
            cache.NextFrame();
            // Steps through 72..89, so no two frames in a row ask for the same size. All of them
            // need a scale between 1.13 and 1.39 and share the 1.5 bucket, 96 pixels wide.
            const float side = 72.0f + float(f % 18);
            const SdlTextureCache::Texture* growing = cache.Get("Sprites/badge", {side, side}, false);
            ASSERT_TRUE(growing);
            EXPECT_EQ(growing->width, 96) << "frame " << f;
            cache.IdleWork(idle());
        }
        // A frame without it starts the streak over.
        DrawFor(cache, {80, 80}, SdlTextureCache::kSteadyFrames - 1);
        cache.NextFrame();
        DrawFor(cache, {80, 80}, SdlTextureCache::kSteadyFrames - 1);
        cache.IdleWork(idle());
        EXPECT_EQ(cache.Get("Sprites/badge", {80, 80}, false)->width, 96) << "the streak started over";
        // With the run just before, this makes kSteadyFrames + 1 frames without a break, and the
        // idle work may now make the exact size.
        DrawFor(cache, {80, 80}, 2);
        cache.IdleWork(idle());
        cache.NextFrame();
        EXPECT_EQ(cache.Get("Sprites/badge", {80, 80}, false)->width, 80);
        // Drawn at that size again later, it is used at once.
        DrawFor(cache, {90, 90}, 1);
        EXPECT_EQ(cache.Get("Sprites/badge", {90, 90}, false)->width, 90);
    }
    {
        // A renderer copying on its own keeps to the buckets.
        SdlTextureCache cache(r.renderer);
        // The size is held for longer than the steady count and idle time is given in each round,
        // yet the width stays at the bucket's 96.
        for (int f = 0; f < int(SdlTextureCache::kSteadyFrames) + 3; ++f, cache.NextFrame()) {
            EXPECT_EQ(cache.Get("Sprites/badge", {90, 90}, false)->width, 96);
            cache.IdleWork(idle());
        }
        EXPECT_FALSE(cache.Get("Sprites/badge", {90, 90}, false)->pixels);
    }
}

TEST(TextureCache, AFrameRasterisesWithinItsBudgetAndTheRestWaitsForIdleTimeOrAFewFrames) {
    UseTestResources();
    CacheRenderer r;
    ASSERT_TRUE(r.renderer);
    SdlTextureCache cache(r.renderer);
    const auto idle = [] { return SdlTextureCache::Clock::now() + std::chrono::seconds(5); };
    cache.NextFrame();
    // Prepare answers whether the frame can go ahead with this sprite. A missing one gives true,
    // as waiting would not bring it.
    EXPECT_TRUE(cache.Prepare("Sprites/no_such_sprite", {32, 32}, false)) << "nothing to wait for";
    // 1500 pixels square is far over a millisecond of rasterising, and nothing of it is held.
    EXPECT_FALSE(cache.Prepare("Sprites/badge", {1500, 1500}, false));
    EXPECT_EQ(cache.Size(), 0u);
    // The deadline has already passed, so nothing is made and true reports that work is left.
    EXPECT_TRUE(cache.IdleWork(SdlTextureCache::Clock::now() - std::chrono::seconds(1))) << "no time: it still waits";
    EXPECT_FALSE(cache.IdleWork(idle()));
    EXPECT_EQ(cache.Size(), 1u);
    cache.NextFrame();
    EXPECT_TRUE(cache.Prepare("Sprites/badge", {1500, 1500}, false)) << "made in the idle time";
    EXPECT_TRUE(cache.Prepare("Sprites/badge", {32, 32}, false)) << "a small sprite is made at once";
    EXPECT_EQ(cache.Size(), 2u);
    // Another size too big for the budget: the largest held stands in for
    // it this frame, and its own is made in the idle time.
    cache.NextFrame();
    // True although the right raster is not held: the 1536-pixel one made for 1500 serves instead.
    // The entry count stays at two, so nothing was made in this frame, and the 768-pixel bucket
    // follows from the idle work.
    EXPECT_TRUE(cache.Prepare("Sprites/badge", {700, 700}, false));
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Get("Sprites/badge", {700, 700}, false)->width, 1536);
    EXPECT_TRUE(cache.DrewStandIn());
    EXPECT_FALSE(cache.IdleWork(idle()));
    cache.NextFrame();
    EXPECT_EQ(cache.Get("Sprites/badge", {700, 700}, false)->width, 768);
    EXPECT_FALSE(cache.DrewStandIn());
    // Frames back to back leave no idle time: with nothing to stand in (no
    // grey badge is held), after a few frames it is made regardless.
    int frames = 0;
    // No idle work runs in here. The counter also goes up after the round that succeeds, so
    // kMaxWaitFrames refusals and one success give kMaxWaitFrames + 1; the limit of 10 ends the
    // loop if the sprite never becomes ready.
    for (bool ready = false; !ready && frames < 10; ++frames) {
        cache.NextFrame();
        ready = cache.Prepare("Sprites/badge", {700, 700}, true);
    }
    EXPECT_EQ(frames, int(SdlTextureCache::kMaxWaitFrames) + 1);
    // The plain badge at 1536, 32 and 768 pixels, and the grey one.
    EXPECT_EQ(cache.Size(), 4u);
}

TEST(TextureCache, TexturesNotDrawnForAWhileStayWithinTheKeepBudgetLongestUnusedFirst) {
    UseTestResources();
    CacheRenderer r;
    ASSERT_TRUE(r.renderer);
    SdlTextureCache cache(r.renderer);
    // 32, 48 and 64 pixels square: 4, 9 and 16 kB.
    cache.SetKeepBudget(26 * 1024);
    for (float side : {32.0f, 48.0f, 64.0f}) {
        ASSERT_TRUE(cache.Get("Sprites/badge", {side, side}, false));
        cache.NextFrame();
    }
    for (uint64_t f = 0; f <= FrameClock::kUnusedFrames + FrameClock::kSweepEvery; ++f) cache.NextFrame();
    EXPECT_EQ(cache.Size(), 2u) << "29 kB over a 26 kB budget: the first drawn goes";
    cache.SetKeepBudget(0);
    // The two left have long counted as unused, so it takes no more than the next sweep to drop
    // them.
    for (uint64_t f = 0; f < FrameClock::kSweepEvery; ++f) cache.NextFrame();
    EXPECT_EQ(cache.Size(), 0u);
}

TEST(TextCache, TextsNotDrawnForAWhileStayWithinTheKeepBudgetLongestUnusedFirst) {
    UseTestResources();
    CacheRenderer r;
    ASSERT_TRUE(r.renderer);
    SdlTextCache cache(r.renderer);
    TextStyle style;
    style.size = 30;
    size_t lastTwo = 0;
    for (const char* text : {"Level Complete!", "Next", "Claim More"}) {
        const SdlTextCache::Entry& e = cache.Get(text, style, 0);
        ASSERT_TRUE(e.texture) << text;
        // Adds up the real sizes of the last two texts, since those depend on the font. The budget
        // is then exactly what they need, which also checks that being level with it does not drop
        // anything.
        if (std::string(text) != "Level Complete!") lastTwo += SdlTextCache::Bytes(e);
        cache.NextFrame();
    }
    cache.SetKeepBudget(lastTwo);
    for (uint64_t f = 0; f <= FrameClock::kUnusedFrames + FrameClock::kSweepEvery; ++f) cache.NextFrame();
    EXPECT_EQ(cache.Size(), 2u) << "over the budget: the first drawn goes";
    EXPECT_TRUE(cache.Get("Claim More", style, 0).texture) << "kept, not rendered again";
    // Had this text been the one dropped, asking for it would have made a third entry.
    EXPECT_EQ(cache.Size(), 2u);
    cache.SetKeepBudget(0);
    // The full wait is needed again, because the Get above counted as a use of that text.
    for (uint64_t f = 0; f <= FrameClock::kUnusedFrames + FrameClock::kSweepEvery; ++f) cache.NextFrame();
    EXPECT_EQ(cache.Size(), 0u);
}

TEST(TextureBuckets, SvgRasterScaleRoundsUpToABucket) {
    // Pairs of the scale needed and the bucket expected. An exact 1.0 stays, while 1.01 already
    // goes up to 1.5, so a sprite is scaled down from its raster and not up. The last pair shows
    // the upper limit: a need of 1000 gets 64.
    const std::pair<float, float> cases[] = {{0.2f, 0.25f}, {1.0f, 1.0f},  {1.01f, 1.5f}, {1.6f, 2.0f},
                                             {2.5f, 3.0f},  {3.2f, 4.0f}, {0.6f, 0.75f}, {1000.0f, 64.0f}};
    for (auto [needed, bucket] : cases) EXPECT_FLOAT_EQ(SdlTextureCache::BucketScale(needed), bucket) << needed;
}

}  // namespace
}  // namespace lg::test
