// The software rasteriser: meshes that tile an area cover each pixel once,
// textures map by uv, colours interpolate, the clip holds; upright copies put
// texel for pixel or filter when stretched; copies and see-through fills blend
// every channel like the per-pixel formula; every path draws a pixel the same
// under any clip.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Render/StrokeMesh.h"
#include "Engine/RenderBackend/SoftwareRaster.h"

namespace lg::test {
namespace {

// Draws small scenes into a 64 by 64 canvas in memory and compares the pixels with answers found
// another way: by geometry, by hand, or by a plain formula in doubles. A test fills a Canvas,
// hands its target to the raster calls and reads the packed pixels back. A pixel is judged at its
// centre, so pixel (x, y) stands for the point (x + 0.5, y + 0.5), and the expected numbers rest
// on that. The last test needs no expected picture: it draws the same thing whole and in strips
// and wants the two to agree.
constexpr int kSize = 64;

// The target points into this object's own vector, so pixels has to be declared, and thus built,
// before target. Moving a Canvas keeps the vector's buffer and with it the pointer; a copy's
// target would still draw into the original's pixels.
struct Canvas {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(kSize * kSize, 0xff000000u);
    // The last four values are the clip, here the whole canvas. Its upper ends are exclusive, so
    // 64 lets column 63 be drawn and nothing past it.
    raster::Target target{pixels.data(), kSize, kSize, kSize, 0, 0, kSize, kSize};
    // A pixel is packed with alpha in the top byte, then red, green and blue, so 0xffff0000 is
    // opaque red.
    uint32_t At(int x, int y) const { return pixels[size_t(y) * kSize + size_t(x)]; }
};

// A white vertex: whatever shade it leaves on the black canvas comes from its alpha alone.
raster::Vertex V(float x, float y, uint8_t a = 255, float u = 0, float v = 0) { return {x, y, 255, 255, 255, a, u, v}; }

/// Where two canvases first differ, as "x,y: this vs that"; empty when they do not.
std::string FirstDifference(const Canvas& a, const Canvas& b) {
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (a.At(x, y) != b.At(x, y)) {
                // std::hex comes after the coordinates on purpose, so that they print in decimal
                // and only the pixels in hex.
                std::ostringstream out;
                out << x << "," << y << ": " << std::hex << a.At(x, y) << " vs " << b.At(x, y);
                return out.str();
            }
    return {};
}

/// Whether point p lies strictly inside the convex polygon (any winding), or on it.
int Side(const std::vector<raster::Vertex>& poly, float px, float py) {
    // Collects on which sides of the edges the point lies. In a convex outline an inner point is
    // on the same side of every edge, whichever way the corners run, so seeing both signs means
    // outside.
    bool pos = false, neg = false, zero = false;
    for (size_t i = 0; i < poly.size(); ++i) {
        const auto& a = poly[i];
        const auto& b = poly[(i + 1) % poly.size()];
        // The cross product of the edge and the way from its start to the point: its sign tells
        // the side, and zero means the point is on the edge's line.
        double cross = double(b.x - a.x) * (py - a.y) - double(b.y - a.y) * (px - a.x);
        if (cross > 1e-9) {
            pos = true;
        } else if (cross < -1e-9) {
            neg = true;
        } else {
            zero = true;
        }
    }
    // Has to come before the test for zero: a point on the extension of an edge but beyond its end
    // also gives a zero, and only the mixed signs of the other edges show that it is outside.
    if (pos && neg) return -1;  // outside
    return zero ? 0 : 1;       // on the outline, inside
}

// The vertices are half transparent, so a pixel that two triangles both claim comes out brighter
// than one drawn once, and one that neither claims stays black. Gaps and overlaps along shared
// edges both show up in the colour.
TEST(SoftwareRaster, MeshesThatTileAShapeCoverEveryPixelInsideExactlyOnce) {
    struct Mesh {
        const char* name;
        std::vector<raster::Vertex> outline;  // convex, the union of the triangles
        std::vector<raster::Vertex> vertices;
        std::vector<int> indices;
    };
    // A fan of triangles around an inner point tiles the convex outline.
    auto fan = [](const char* name, std::vector<raster::Vertex> outline, raster::Vertex centre) {
        // The outline serves twice, as the shape to test against and as the first vertices. The
        // centre is added after them and so gets index c, the number of corners.
        Mesh m{name, outline, outline, {}};
        m.vertices.push_back(centre);
        const int c = int(outline.size());
        // One triangle per outline edge, joined to the centre. With four corners the last is {4,
        // 3, 0}, where the remainder closes the ring.
        for (int i = 0; i < c; ++i) m.indices.insert(m.indices.end(), {c, i, (i + 1) % c});
        return m;
    };
    // Uneven numbers make the edges cross the pixels at many different offsets. With this radius
    // the shapes reach from about 5 to 57 and stay clear of the canvas border.
    const float turn = 0.37f, cx = 31.3f, cy = 30.8f, r = 25.7f;
    std::vector<raster::Vertex> rotated, heptagon;
    // 1.5708 is a quarter turn in radians, so the four points form a square.
    for (int i = 0; i < 4; ++i)
        rotated.push_back(V(cx + r * std::cos(turn + i * 1.5708f), cy + r * std::sin(turn + i * 1.5708f), 128));
    // 0.8976 is a seventh of a full turn.
    for (int i = 0; i < 7; ++i)
        heptagon.push_back(V(cx + r * std::cos(i * 0.8976f), cy + r * std::sin(i * 0.8976f), 128));
    const std::vector<raster::Vertex> upright = {V(8, 8, 128), V(56, 8, 128), V(56, 40, 128), V(8, 40, 128)};
    // Both diagonals and both windings are tried because the rule for a shared edge must not
    // depend on either. The last fan is the hardest: its centre is the centre of pixel (30, 20),
    // where four triangles meet, and its edge to (8, 8) runs through further pixel centres, such
    // as (21.5, 15.5).
    std::vector<Mesh> meshes = {
        {"upright quad, whole pixels", upright, upright, {0, 1, 2, 0, 2, 3}},
        {"rotated quad, one diagonal", rotated, rotated, {0, 1, 2, 0, 2, 3}},
        {"rotated quad, the other diagonal, reversed winding", rotated, rotated, {1, 0, 3, 1, 3, 2}},
        fan("heptagon fan", heptagon, V(29.9f, 33.1f, 128)),
        fan("upright fan around a pixel centre", upright, V(30.5f, 20.5f, 128)),
    };
    for (const Mesh& m : meshes) {
        SCOPED_TRACE(m.name);
        Canvas canvas;
        raster::DrawTriangles(canvas.target, nullptr, m.vertices.data(), int(m.vertices.size()), m.indices.data(),
                              int(m.indices.size()));
        // White at alpha 128 over black gives 255 * 128 / 255 = 128, or 0x80. A second blend would
        // give (255 * 128 + 128 * 127) / 255, about 192, which the check below tells apart.
        const uint32_t once = 0xff808080u;  // white at 128 over black, blended once
        int covered = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const uint32_t p = canvas.At(x, y);
                ASSERT_TRUE(p == once || p == 0xff000000u) << x << "," << y << " blended twice: " << std::hex << p;
                covered += p == once;
                const int side = Side(m.outline, float(x) + 0.5f, float(y) + 0.5f);
                // A pixel whose centre is on the outline may be drawn or not, as the tie rule has
                // it. It is still held to at most one blend by the check above.
                if (side != 0) {
                    ASSERT_EQ(p == once, side > 0) << x << "," << y;
                }
            }
        // The smallest of these shapes covers about 1320 pixels, so the bound shows that the
        // outlines really enclose an area and that the checks above were not met by an empty
        // scene.
        EXPECT_GT(covered, 900);
    }
}

TEST(SoftwareRaster, TexturesMapByUvAtTheNearestTexelAndTintByVertexColour) {
    // 2 x 2 texels: red, green / blue, see-through white.
    const uint32_t texels[4] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0x00ffffffu};
    raster::Texture texture{texels, 2, 2, 2};
    struct Case {
        const char* name;
        std::vector<raster::Vertex> quad;
        struct Probe {
            int x, y;
            uint32_t expected;
        };
        std::vector<Probe> probes;
    };
    auto at = [](float x, float y, float u, float v) { return raster::Vertex{x, y, 255, 255, 255, 255, u, v}; };
    // The probes at 31 and 32 sit on either side of the border between texels: 31.5 / 64 * 2 is
    // 0.98, still texel 0, while 32.5 / 64 * 2 is 1.02, texel 1. In the clamping case u runs from
    // -1 to 0.5, so at x = 2 it is about -0.94 and has to give the first column, not wrap round to
    // the second.
    const std::vector<Case> cases = {
        {"upright",
         {at(0, 0, 0, 0), at(64, 0, 1, 0), at(64, 64, 1, 1), at(0, 64, 0, 1)},
         {{5, 5, 0xffff0000u}, {60, 5, 0xff00ff00u}, {5, 60, 0xff0000ffu}, {60, 60, 0xff000000u}, {31, 31, 0xffff0000u},
          {32, 32, 0xff000000u}}},
        {"a quarter turn",
         {at(64, 0, 0, 0), at(64, 64, 1, 0), at(0, 64, 1, 1), at(0, 0, 0, 1)},
         {{60, 5, 0xffff0000u}, {60, 60, 0xff00ff00u}, {5, 5, 0xff0000ffu}}},
        {"uv past the edge clamps",
         {at(0, 0, -1, 0), at(64, 0, 0.5f, 0), at(64, 64, 0.5f, 0.5f), at(0, 64, -1, 0.5f)},
         {{2, 30, 0xffff0000u}, {62, 62, 0xffff0000u}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas;
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        raster::DrawTriangles(canvas.target, &texture, c.quad.data(), 4, indices, 6);
        for (const auto& p : c.probes)
            EXPECT_EQ(canvas.At(p.x, p.y), p.expected) << p.x << "," << p.y << ": " << std::hex << canvas.At(p.x, p.y);
    }
    // A half-transparent red vertex colour tints and fades the texels.
    Canvas canvas;
    // u and v stop at 0.4, or 0.8 of a texel, so the whole triangle samples the red texel. Red
    // times red stays 255, and alpha 128 over black leaves 0x80 in the red channel.
    const raster::Vertex tinted[3] = {{0, 0, 255, 0, 0, 128, 0, 0}, {64, 0, 255, 0, 0, 128, 0.4f, 0}, {0, 64, 255, 0, 0, 128, 0, 0.4f}};
    const int one[3] = {0, 1, 2};
    raster::DrawTriangles(canvas.target, &texture, tinted, 3, one, 3);
    EXPECT_EQ(canvas.At(4, 4), 0xff800000u) << std::hex << canvas.At(4, 4);
}

TEST(SoftwareRaster, VertexColoursBlendAcrossTheTriangle) {
    Canvas canvas;
    // A right-angled triangle with legs of 60 pixels and one pure colour at each corner, so each
    // channel shows the weight of one vertex.
    const raster::Vertex v[3] = {{2, 2, 255, 0, 0, 255, 0, 0}, {62, 2, 0, 255, 0, 255, 0, 0}, {2, 62, 0, 0, 255, 255, 0, 0}};
    const int i[3] = {0, 1, 2};
    raster::DrawTriangles(canvas.target, nullptr, v, 3, i, 3);
    auto channel = [&](int x, int y, int shift) { return int(canvas.At(x, y) >> shift & 0xff); };
    // Each channel is its vertex's weight at the pixel's centre.
    for (auto [x, y] : {std::pair{2, 2}, std::pair{21, 21}, std::pair{40, 10}, std::pair{5, 50}, std::pair{30, 31}}) {
        // The weights add up to 1. At (30, 31) green is 28.5 / 60 and blue 29.5 / 60, which leaves
        // red 2 / 60, or 8.5 of 255: a pixel just inside the long side.
        const float green = (float(x) + 0.5f - 2) / 60, blue = (float(y) + 0.5f - 2) / 60, red = 1 - green - blue;
        // The tolerance allows a channel to be one level off through rounding, but not two.
        EXPECT_NEAR(channel(x, y, 16), 255 * red, 1.01) << x << "," << y;
        EXPECT_NEAR(channel(x, y, 8), 255 * green, 1.01) << x << "," << y;
        EXPECT_NEAR(channel(x, y, 0), 255 * blue, 1.01) << x << "," << y;
    }
}

TEST(SoftwareRaster, TheClipBadIndicesAndFlatTrianglesDrawNothingOutside) {
    Canvas canvas;
    // A clip well inside the canvas, so a draw that strays past any of its four sides hits pixels
    // that are checked.
    canvas.target.clipX0 = 10, canvas.target.clipY0 = 20, canvas.target.clipX1 = 30, canvas.target.clipY1 = 40;
    const raster::Vertex v[4] = {V(-100, -100), V(200, -100), V(-100, 200), V(5, 5)};
    // Four triangles: one that covers the whole clip, one with an index past the four vertices,
    // one with no area and one with a negative index. Only the first may leave a mark.
    const int indices[] = {0, 1, 2, 0, 1, 9, 3, 3, 3, 0, 3, -1};
    raster::DrawTriangles(canvas.target, nullptr, v, 4, indices, 12);
    // Blue at 128 over the white triangle gives 255 in blue and 127 in red and green, hence
    // 0xff7f7fff. Had the triangle not been drawn first, the pixels would be dark blue, so one
    // colour checks both calls.
    raster::BlendRect(canvas.target, -5, -5, 100, 100, 0, 0, 255, 128);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 20 && y < 40;
            ASSERT_EQ(canvas.At(x, y), inside ? 0xff7f7fffu : 0xff000000u) << x << "," << y << std::hex << " "
                                                                           << canvas.At(x, y);
        }
}

/// The per-pixel formula every blend follows: texel times tint, then over what is there.
uint32_t Reference(uint32_t dst, uint32_t texel, const raster::Blit& b) {
    auto ch = [](uint32_t v, int shift) { return double(v >> shift & 0xff); };
    // Listed from blue to alpha, so that entry k belongs to the byte at shift 8 * k.
    const double tint[4] = {double(b.b), double(b.g), double(b.r), double(b.a)};
    double s[4], d[4];
    // The tinted texel is rounded to a whole number before it is blended, and the result is
    // rounded again. Alpha 200 under tint 230 is 180.4 and goes on as 180; carrying the fraction
    // along could change the final pixel by one.
    for (int k = 0; k < 4; ++k) s[k] = std::round(ch(texel, 8 * k) * tint[k] / 255), d[k] = ch(dst, 8 * k);
    // Without blending the tinted texel replaces the pixel, alpha included.
    if (!b.blend) return uint32_t(s[3]) << 24 | uint32_t(s[2]) << 16 | uint32_t(s[1]) << 8 | uint32_t(s[0]);
    const double a = s[3];
    uint32_t out = 0;
    for (int k = 0; k < 3; ++k) out |= uint32_t(std::lround((s[k] * a + d[k] * (255 - a)) / 255)) << (8 * k);
    // Alpha blends as if the source were 255, not a, so coverage adds up: 128 over 128 gives 192.
    // Using a itself would make an opaque pixel less opaque under a see-through one.
    return out | uint32_t(std::lround((255 * a + d[3] * (255 - a)) / 255)) << 24;
}

TEST(SoftwareRaster, UprightCopiesPutTexelForPixelMirroredTintedAndBlendedAtEveryWidth) {
    std::vector<uint32_t> texels(16 * 4);
    // The product scatters the bits so that neighbouring texels differ in every channel and a
    // shift by one shows. Every third texel is forced opaque to mix full and partial alpha.
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = uint32_t(i * 2654435761u) | (i % 3 ? 0u : 0xff000000u);
    const raster::Texture texture{texels.data(), 16, 4, 16};
    // Widths 1 to 9 take in spans too short for a group of four, exact groups, and groups with one
    // to three pixels left over.
    for (bool flip : {false, true})
        for (bool blend : {false, true})
            for (int width = 1; width <= 9; ++width) {
                SCOPED_TRACE(testing::Message() << "flip " << flip << " blend " << blend << " width " << width);
                Canvas canvas;
                for (size_t i = 0; i < canvas.pixels.size(); ++i) canvas.pixels[i] = uint32_t(i * 40503u) | 0x80000000u;
                const std::vector<uint32_t> before = canvas.pixels;
                // Five to 5 + width across and 2 to 6 down on the canvas, from an area of the same
                // size starting at texel column 3. Equal sizes on whole pixels are what make this
                // a texel for pixel copy.
                raster::Blit blit{5, 2, 5.0f + float(width), 6, 3, 0, width, 4};
                blit.flipX = flip, blit.flipY = flip, blit.blend = blend;
                blit.r = 200, blit.g = 255, blit.b = 90, blit.a = 230;
                raster::DrawBlit(canvas.target, texture, blit);
                // The area checked is larger than the copy, so a pixel written beside it fails
                // too.
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 16; ++x) {
                        const size_t at = size_t(y) * kSize + size_t(x);
                        uint32_t expected = before[at];
                        if (x >= 5 && x < 5 + width && y >= 2 && y < 6) {
                            // Mirroring happens within the source area, not the whole texture: at
                            // width 3 the first pixel, x = 5, takes tx = 2, which is texture
                            // column 5.
                            const int tx = flip ? width - 1 - (x - 5) : x - 5, ty = flip ? 3 - (y - 2) : y - 2;
                            expected = Reference(before[at], texels[size_t(ty) * 16 + size_t(3 + tx)], blit);
                        }
                        ASSERT_EQ(canvas.pixels[at], expected) << x << "," << y;
                    }
            }
}

TEST(SoftwareRaster, StretchedCopiesFilterBetweenTexelsAndClampAtTheAreaEdge) {
    // Two texels, black and white, stretched over 8 pixels: a ramp, flat at the ends.
    const uint32_t texels[2] = {0xff000000u, 0xffffffffu};
    const raster::Texture texture{texels, 2, 1, 2};
    Canvas canvas;
    raster::Blit blit{0, 0, 8, 1, 0, 0, 2, 1};
    blit.blend = false;
    raster::DrawBlit(canvas.target, texture, blit);
    // Pixel centres at texel 0.125, 0.375, ...: filtered at 0.125 - 0.5 onwards, clamped to 0..1.
    const int expected[8] = {0, 0, 31, 95, 159, 223, 255, 255};
    // Pixel 3 has its centre at 3.5, which is 0.875 in texels; less the half texel to the first
    // texel's centre, that is 0.375 of the way to white, about 95.
    for (int x = 0; x < 8; ++x) EXPECT_NEAR(int(canvas.At(x, 0) & 0xff), expected[x], 1) << x;
    // Mirrored, the ramp runs the other way.
    blit.flipX = true;
    // Drawn over the first ramp without clearing: blending is off, so nothing of it remains.
    raster::DrawBlit(canvas.target, texture, blit);
    for (int x = 0; x < 8; ++x) EXPECT_NEAR(int(canvas.At(x, 0) & 0xff), expected[7 - x], 1) << x;
    // Half a pixel off at the same size: the pixels whose centres are inside,
    // filtered, rather than texel for pixel.
    Canvas shifted;
    // Blue marks the pixels that have not been drawn, since the texture holds only black and
    // white.
    for (uint32_t& p : shifted.pixels) p = 0xff0000ffu;
    // Covers 0.5 to 2.5, so the centres of pixels 0 and 1 count as inside and that of pixel 2, on
    // the far edge, does not. Pixel 0 is clamped to black; pixel 1 falls halfway between the
    // texels, at 127.5.
    raster::Blit half{0.5f, 0, 2.5f, 1, 0, 0, 2, 1};
    half.blend = false;
    raster::DrawBlit(shifted.target, texture, half);
    EXPECT_EQ(shifted.At(0, 0), 0xff000000u);
    EXPECT_NEAR(int(shifted.At(1, 0) & 0xff), 127, 1);
    EXPECT_EQ(shifted.At(2, 0), 0xff0000ffu) << "its centre lies on the far edge";
}

TEST(SoftwareRaster, SeeThroughFillsMatchThePerPixelFormulaAtEveryWidth) {
    // Opaque, half clear and fully clear pixels, so that the alpha already there counts in the
    // result as well as the colour. Five of them against groups of four also puts each at changing
    // places in a group.
    const uint32_t below[] = {0xff000000u, 0xffffffffu, 0x80123456u, 0x00fedcbau, 0xff7f00ffu};
    // The alphas at both ends, 1, 254 and 255, are where a shortcut for dividing by 255 would most
    // easily be off by one.
    for (uint8_t alpha : {1, 77, 128, 200, 254, 255})
        for (int width = 1; width <= 9; ++width) {
            Canvas canvas;
            for (int x = 0; x < kSize; ++x) canvas.pixels[size_t(x)] = below[x % 5];
            raster::BlendRect(canvas.target, 3, 0, 3 + width, 1, 0x40, 0xc0, 0x11, alpha);
            for (int x = 0; x < kSize; ++x) {
                const uint32_t d = below[x % 5];
                uint32_t expected = d;
                if (x >= 3 && x < 3 + width) {
                    auto mix = [&](uint32_t s, uint32_t dc) {
                        return uint32_t(std::lround((double(s) * alpha + double(dc) * (255 - alpha)) / 255.0));
                    };
                    // The fill counts as alpha 255 in the alpha channel, as in Reference. At x = 7
                    // with alpha 128 the pixel below is 0x80123456: its alpha becomes 192 and its
                    // red (64 * 128 + 18 * 127) / 255 = 41.
                    expected = mix(255, d >> 24) << 24 | mix(0x40, d >> 16 & 0xff) << 16 | mix(0xc0, d >> 8 & 0xff) << 8 |
                               mix(0x11, d & 0xff);
                }
                ASSERT_EQ(canvas.At(x, 0), expected) << "alpha " << int(alpha) << " width " << width << " x " << x;
            }
        }
}

TEST(SoftwareRaster, EveryPathDrawsUnderAnyClipExactlyThePixelsItDrawsWhole) {
    // A frame is often redrawn in areas (only what changed), each under its
    // own clip, over pixels drawn whole before: a pixel must come out the
    // same whichever clip it is drawn under, or it stays a shade off until
    // the next whole frame. Wide spans go four or two pixels at a time and
    // filtered rows are kept for the next row, so the pieces, under clips
    // of every small width or height, must make exactly the whole, whatever
    // the alignment.
    std::vector<uint32_t> texels(40 * 30);
    for (size_t i = 0; i < texels.size(); ++i) {
        // Runs of opaque and of clear texels (copied or left in fours), and see-through ones.
        texels[i] = uint32_t(i * 2654435761u);
        // Runs of five texels: 0 to 4 opaque, 5 to 9 clear, 10 to 14 as they come. The pattern
        // repeats every 15 texels and a row has 40, so the runs start at another place in the next
        // row.
        if (i / 5 % 3 == 0) texels[i] |= 0xff000000u;
        if (i / 5 % 3 == 1) texels[i] &= 0x00ffffffu;
    }
    const raster::Texture texture{texels.data(), 40, 30, 40};
    struct Case {
        const char* name;
        std::function<void(raster::Target&)> draw;
    };
    auto blit = [](float x0, float y0, float x1, float y1, bool flip, uint8_t a, bool blend) {
        // The source area is 31 by 25 texels, inside the texture with a margin on each side. The
        // first case draws it from (9, 7) to (40, 32), the same size, which makes that one texel
        // for pixel; the others scale it.
        raster::Blit b{x0, y0, x1, y1, 3, 2, 31, 25};
        b.flipX = flip, b.flipY = flip, b.blend = blend;
        b.r = 230, b.g = 180, b.b = 255, b.a = a;
        return b;
    };
    // No side is upright and some uv lie outside 0 to 1, so slanted edges, changing colours and
    // clamping meet in one mesh.
    const std::vector<raster::Vertex> quad{{4.2f, 3.1f, 255, 200, 40, 255, 0.05f, 0.1f},
                                           {60.3f, 9.7f, 90, 255, 255, 180, 0.95f, 0.0f},
                                           {57.8f, 61.4f, 255, 255, 255, 40, 1.1f, 1.0f},
                                           {2.5f, 55.0f, 10, 20, 255, 255, -0.1f, 0.9f}};
    const std::vector<int> indices{0, 1, 2, 0, 2, 3};
    // A line as it is drawn: a stroke a dozen pixels wide, its colour
    // changing along it, in long thin triangles and round joins.
    std::vector<raster::Vertex> line;
    std::vector<int> lineIndices;
    {
        std::vector<Vertex> v;
        const std::vector<StrokePoint> points{{{2.3f, 50.6f}, 9, Color{0.95f, 0.2f, 0.3f, 1}},
                                              {{21.7f, 31.2f}, 12.5f, Color{1, 0.6f, 0.1f, 0.9f}},
                                              {{44.1f, 38.9f}, 11, Color{0.3f, 0.5f, 1, 1}},
                                              {{61.6f, 11.4f}, 8, Color{0.1f, 0.9f, 0.6f, 0.7f}}};
        BuildStroke(points, v, lineIndices);
        for (const Vertex& p : v) {
            // Clamped before scaling, as a value above 1 would not fit into a byte; 0.95 becomes
            // 242.
            auto byte = [](float c) { return uint8_t(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
            // The uv follow from the position, so the texture lies flat under the line instead of
            // running along it.
            line.push_back({p.position.x, p.position.y, byte(p.color.r), byte(p.color.g), byte(p.color.b), byte(p.color.a),
                            (p.position.x - 2) / 60, (p.position.y - 10) / 45});
        }
    }
    auto drawLine = [&](raster::Target& t, const raster::Texture* tex) {
        raster::DrawTriangles(t, tex, line.data(), int(line.size()), lineIndices.data(), int(lineIndices.size()));
    };
    const std::vector<Case> cases{
        {"upright, texel for pixel", [&](raster::Target& t) { raster::DrawBlit(t, texture, blit(9, 7, 40, 32, false, 200, true)); }},
        {"enlarged", [&](raster::Target& t) { raster::DrawBlit(t, texture, blit(1.3f, 2.6f, 62.7f, 59.1f, false, 255, true)); }},
        {"shrunk, mirrored, see-through",
         [&](raster::Target& t) { raster::DrawBlit(t, texture, blit(5.5f, 4.25f, 26.75f, 21.5f, true, 140, true)); }},
        {"enlarged, replacing", [&](raster::Target& t) { raster::DrawBlit(t, texture, blit(0, 0, 64, 64, false, 255, false)); }},
        {"turned", [&](raster::Target& t) { raster::DrawTurned(t, texture, blit(12.4f, 10.2f, 50.1f, 44.6f, false, 255, true), 33.0f, 19.0f, 17.0f); }},
        {"turned, mirrored, see-through",
         [&](raster::Target& t) { raster::DrawTurned(t, texture, blit(8, 9, 56, 52, true, 99, true), -121.5f, 24.0f, 21.5f); }},
        {"textured mesh, shaded",
         [&](raster::Target& t) { raster::DrawTriangles(t, &texture, quad.data(), 4, indices.data(), 6); }},
        {"shaded mesh", [&](raster::Target& t) { raster::DrawTriangles(t, nullptr, quad.data(), 4, indices.data(), 6); }},
        {"a line being drawn", [&](raster::Target& t) { drawLine(t, nullptr); }},
        {"a textured line", [&](raster::Target& t) { drawLine(t, &texture); }},
        {"see-through fill", [](raster::Target& t) { raster::BlendRect(t, 3, 5, 61, 58, 40, 200, 90, 77); }},
    };
    auto background = [] {
        Canvas c;
        for (size_t i = 0; i < c.pixels.size(); ++i) c.pixels[i] = uint32_t(i * 40503u) | 0x40000000u;
        return c;
    };
    for (const Case& c : cases) {
        Canvas whole = background();
        c.draw(whole.target);
        // A case that draws nothing would pass every comparison below.
        ASSERT_NE(whole.pixels, background().pixels) << c.name << " draws something";
        for (bool columns : {true, false})
            for (int step = 1; step <= 7; ++step) {
                Canvas pieces = background();
                for (int at = 0; at < kSize; at += step) {
                    // The copy shares the pixel pointer and differs only in its clip, so all the
                    // strips land in the same canvas.
                    raster::Target clip = pieces.target;
                    if (columns)
                        clip.clipX0 = at, clip.clipX1 = std::min(kSize, at + step);
                    else
                        clip.clipY0 = at, clip.clipY1 = std::min(kSize, at + step);
                    // The whole shape is drawn again for each strip. The strips do not overlap, so
                    // a pixel is still blended only once; with step 7 the last strip is a single
                    // one, 63 to 64.
                    c.draw(clip);
                }
                // Comparing the text with an empty one makes a failure name the first pixel that
                // differs, instead of printing two canvases.
                ASSERT_EQ(FirstDifference(pieces, whole), "") << c.name << (columns ? ", columns " : ", rows ") << step << " wide";
            }
    }
}

}  // namespace
}  // namespace lg::test
