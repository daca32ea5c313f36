// Upright quads among draw triangles: which quads are recognised (the
// device draws them as rectangle copies and fills; RenderDeviceTest checks
// the pixels), and the size a texture is rasterised for.

#include <gtest/gtest.h>

#include <cmath>

#include <optional>

#include "Engine/RenderBackend/AxisQuad.h"

namespace lg::test {
namespace {

const Color kRed{1, 0, 0, 1};

/// A quad from (x, y) of size w x h, corners clockwise from the top left, uv upright.
std::vector<Vertex> Quad(float x, float y, float w, float h, Color c = Color::White()) {
    return {{{x, y}, c, {0, 0}}, {{x + w, y}, c, {1, 0}}, {{x + w, y + h}, c, {1, 1}}, {{x, y + h}, c, {0, 1}}};
}

TEST(AxisQuadTest, RecognisesUprightQuadsOfOneColourOnly) {
    struct Case {
        const char* what;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::optional<Rect> rect;
        Rect uv;
    };
    std::vector<Vertex> mirrored = Quad(10, 20, 30, 40);
    for (Vertex& v : mirrored) v.uv.x = 1 - v.uv.x;
    std::vector<Vertex> twoColours = Quad(0, 0, 10, 10);
    twoColours[2].color = kRed;
    std::vector<Vertex> turnedUv = Quad(0, 0, 10, 10);  // the texture turned a quarter
    for (Vertex& v : turnedUv) v.uv = {v.uv.y, 1 - v.uv.x};
    const std::vector<Vertex> diamond = {{{5, 0}, Color::White(), {0, 0}}, {{10, 5}, Color::White(), {1, 0}},
                                         {{5, 10}, Color::White(), {1, 1}}, {{0, 5}, Color::White(), {0, 1}}};
    const Case cases[] = {
        {"upright", Quad(10, 20, 30, 40), {0, 1, 2, 0, 2, 3}, Rect{10, 20, 30, 40}, {0, 0, 1, 1}},
        {"other winding", Quad(10, 20, 30, 40), {0, 2, 1, 0, 3, 2}, Rect{10, 20, 30, 40}, {0, 0, 1, 1}},
        {"mirrored uv", mirrored, {0, 1, 2, 0, 2, 3}, Rect{10, 20, 30, 40}, {1, 0, -1, 1}},
        {"two colours", twoColours, {0, 1, 2, 0, 2, 3}, std::nullopt, {}},
        {"texture turned", turnedUv, {0, 1, 2, 0, 2, 3}, std::nullopt, {}},
        {"rotated", diamond, {0, 1, 2, 0, 2, 3}, std::nullopt, {}},
        {"a corner unused", Quad(0, 0, 10, 10), {0, 1, 2, 0, 2, 1}, std::nullopt, {}},
        {"an index outside", Quad(0, 0, 10, 10), {0, 1, 2, 0, 2, 4}, std::nullopt, {}},
        {"flat", Quad(0, 0, 10, 0), {0, 1, 2, 0, 2, 3}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        std::optional<AxisQuad> q = AxisQuadAt(c.vertices, c.indices, 0, 0);
        ASSERT_EQ(q.has_value(), c.rect.has_value()) << c.what;
        if (!q) continue;
        EXPECT_EQ(q->rect.x, c.rect->x) << c.what;
        EXPECT_EQ(q->rect.y, c.rect->y) << c.what;
        EXPECT_EQ(q->rect.width, c.rect->width) << c.what;
        EXPECT_EQ(q->rect.height, c.rect->height) << c.what;
        EXPECT_EQ(q->uv.x, c.uv.x) << c.what;
        EXPECT_EQ(q->uv.width, c.uv.width) << c.what;
        EXPECT_EQ(q->uv.height, c.uv.height) << c.what;
    }
}

TEST(AxisQuadTest, ATiledStripIsQuadsAndItsTextureIsSizedByOneTile) {
    // Three 140-pixel tiles in a row, each the whole texture; the last one cut
    // to half a tile (half the texture).
    std::vector<Vertex> strip;
    std::vector<int> indices;
    for (int i = 0; i < 3; ++i) {
        std::vector<Vertex> tile = Quad(140.0f * float(i), 0, i == 2 ? 70.0f : 140.0f, 140);
        if (i == 2) tile[1].uv.x = tile[2].uv.x = 0.5f;
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(int(strip.size()) + k);
        strip.insert(strip.end(), tile.begin(), tile.end());
    }
    std::vector<AxisQuad> quads;
    ASSERT_TRUE(AxisQuadsOf(strip, indices, quads));
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[2].uv.width, 0.5f);
    const Vec2 pixels = TexturePixels(quads);
    EXPECT_FLOAT_EQ(pixels.x, 140);  // not the strip's 350
    EXPECT_FLOAT_EQ(pixels.y, 140);

    // One turned tile makes the strip triangles again.
    strip[4].position.x += 3;
    EXPECT_FALSE(AxisQuadsOf(strip, indices, quads));
    EXPECT_TRUE(quads.empty());

    // The whole strip turned by 30 degrees: still a tile's worth of
    // texture, not the turned strip's diagonal (a 2048-pixel SVG raster
    // took 95 ms on a level's first frame).
    const float c = std::cos(0.5236f), s = std::sin(0.5236f);
    for (Vertex& v : strip) v.position = {v.position.x * c - v.position.y * s, v.position.x * s + v.position.y * c};
    const Vec2 turned = TexturePixels(strip, indices);
    EXPECT_NEAR(turned.x, 140, 2.5f);  // the moved corner stretches its tile a little
    EXPECT_NEAR(turned.y, 140, 2.5f);
}

}  // namespace
}  // namespace lg::test
