// The geometry behind the renderers: polygon triangulation and the stroke
// mesh of lines (round caps and joins, no double cover where it can be
// avoided).

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Render/StrokeMesh.h"
#include "Engine/Render/Triangulate.h"
#include "Engine/RenderBackend/RenderDevice.h"
#include "support/RenderFixture.h"

namespace lg::test {
namespace {

// Adds up the unsigned area of each index triple, so triangles of either winding count alike.
// Since areas can't cancel, an overlap or a triangle outside the polygon raises the sum and a gap
// lowers it. Writing the bound as i + 2 < size keeps an empty list out of the loop, where size - 2
// would wrap around in size_t.
float Area(const std::vector<Vec2>& p, const std::vector<int>& idx) {
    float a = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
        a += std::fabs(Vec2::Cross(p[size_t(idx[i + 1])] - p[size_t(idx[i])], p[size_t(idx[i + 2])] - p[size_t(idx[i])])) * 0.5f;
    return a;
}

TEST(Triangulate, CoversSimplePolygonsOfEitherWinding) {
    struct Case {
        const char* what;
        std::vector<Vec2> polygon;
        float area;
    };
    // An L made of a bottom bar 2 wide and 0.6 high and a left arm 0.6 wide and 1.4 high: 1.2 +
    // 0.84 = 2.04, the area both L cases expect.
    std::vector<Vec2> ell = {{-1, -1}, {1, -1}, {1, -0.4f}, {-0.4f, -0.4f}, {-0.4f, 1}, {-1, 1}};
    std::vector<Vec2> ellClockwise(ell.rbegin(), ell.rend());
    // The square has extra points in the middle of two edges. Three points in a row make a
    // triangle of no area, so the sum stays 4 whether such triangles are emitted or dropped.
    const Case cases[] = {
        {"triangle", {{0, 0}, {2, 0}, {0, 2}}, 2},
        {"concave L", ell, 2 * 0.6f + 1.4f * 0.6f},
        {"clockwise L", ellClockwise, 2 * 0.6f + 1.4f * 0.6f},
        {"square with points on its edges", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 2}, {0, 2}}, 4},
        {"star (concave)", {{0, 3}, {1, 1}, {3, 0}, {1, -1}, {0, -3}, {-1, -1}, {-3, 0}, {-1, 1}}, 12},
    };
    for (const Case& c : cases) {
        std::vector<int> idx = Triangulate(c.polygon);
        EXPECT_EQ(idx.size() % 3, 0u) << c.what;
        EXPECT_NEAR(Area(c.polygon, idx), c.area, 1e-4f) << c.what;
    }
}

TEST(Triangulate, ACrossingPolygonEndsWithoutHanging) {
    // The edges (0,0)-(2,2) and (2,0)-(0,2) cross at (1,1), so there is no single right area to
    // compare with. The test asks only that the call returns, and with whole triples.
    std::vector<Vec2> bowtie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}, {1, 5}, {-3, 1}};
    std::vector<int> idx = Triangulate(bowtie);
    EXPECT_EQ(idx.size() % 3, 0u);
    EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}}).empty());
}

class StrokeTest : public ::testing::Test {
protected:
    // Renders one stroke on a new black 200 x 200 surface, so nothing carries over between calls.
    // A stroke without triangles still goes through Execute, as an empty list, and gives an
    // all-black image.
    PixelImage Draw(const std::vector<StrokePoint>& points) {
        auto device = CreateSoftwareRenderDevice({200, 200});
        device->Clear(Color::Black());
        std::vector<Vertex> v;
        std::vector<int> idx;
        BuildStroke(points, v, idx);
        DrawList list;
        if (!idx.empty()) list.AddTriangles(v, idx);
        device->Execute(list);
        return device->ReadPixels();
    }
};

TEST_F(StrokeTest, RoundCapsReachHalfTheWidthPastTheEnds) {
    // Width 20 means a radius of 10, so the caps reach x = 40 and x = 160. The pixel at 42 is
    // inside and the one at 36 outside. The point (41, 91) lies 9 left of and 9 above the end,
    // about 12.7 away: a square cap would cover it, a round one doesn't.
    PixelImage image = Draw({{{50, 100}, 20, Color::White()}, {{150, 100}, 20, Color::White()}});
    EXPECT_TRUE(Near(image.At(100, 100), Color::White()));
    EXPECT_TRUE(Near(image.At(42, 100), Color::White())) << "round cap at the start";
    EXPECT_TRUE(Near(image.At(158, 100), Color::White())) << "round cap at the end";
    EXPECT_TRUE(Near(image.At(36, 100), Color::Black()));
    EXPECT_TRUE(Near(image.At(41, 91), Color::Black())) << "round, not square: a cap corner stays clear";
    EXPECT_TRUE(Near(image.At(100, 108), Color::White()));
    EXPECT_TRUE(Near(image.At(100, 113), Color::Black()));
}

TEST_F(StrokeTest, ATranslucentBentLineCoversEachPixelOnce) {
    // A polyline with gentle bends, half transparent: every covered pixel
    // must come out the same grey, or joins overlap (darker) or gap.
    std::vector<StrokePoint> points;
    // Thirteen points from x = 30 to x = 174, with y between 75 and 125. With a radius of 8 the
    // whole stroke stays inside the image, so no part of it is clipped.
    for (int i = 0; i <= 12; ++i) {
        float x = 30 + float(i) * 12;
        float y = 100 + 25 * std::sin(float(i) * 0.45f);
        points.push_back({{x, y}, 16, Color{1, 1, 1, 0.5f}});
    }
    PixelImage image = Draw(points);
    // The picture is there to be looked at. The checks read the image in memory, so they don't
    // depend on the file being written.
    std::string error;
    image.SavePng(OutputPath("stroke_translucent.png"), error);
    // Half-transparent white over black gives about 0.5 where it is drawn once and 0.75 where it
    // is drawn twice. The limit of 0.6 tells the two apart, and 0.1 separates the stroke from the
    // background.
    int covered = 0, double_covered = 0, pinholes = 0;
    auto on = [&](int x, int y) { return image.At(x, y).r > 0.1f; };
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            float r = image.At(x, y).r;
            if (r > 0.1f) ++covered;
            if (r > 0.6f) ++double_covered;
            if (!on(x, y) && on(x - 1, y) && on(x + 1, y)) ++pinholes;
        }
    // A band 16 wide over 144 pixels of x is about 2300 pixels. Without this lower limit a blank
    // image would pass the two checks that follow.
    EXPECT_GT(covered, 2000);
    // Up to half a percent of the covered pixels may be drawn twice, which leaves room for a few
    // shared pixels at the joins.
    EXPECT_LE(double_covered, covered / 200) << "overlapping triangles at joins";
    EXPECT_EQ(pinholes, 0) << "cracks between the triangles of the stroke";
}

TEST_F(StrokeTest, ASharpTurnStaysFilled) {
    // The way back ends only 10 below the start, less than the width of 16, so the two legs
    // overlap for much of their length. The pixel at x = 165 is 5 past the corner, within the
    // radius of 8, and only a join that reaches around the outside fills it.
    PixelImage image = Draw({{{40, 40}, 16, Color::White()}, {{160, 40}, 16, Color::White()}, {{40, 50}, 16, Color::White()}});
    std::string error;
    image.SavePng(OutputPath("stroke_sharp.png"), error);
    EXPECT_TRUE(Near(image.At(165, 40), Color::White())) << "the outer side of the turn is rounded, not cut";
    EXPECT_TRUE(Near(image.At(100, 40), Color::White()));
}

TEST_F(StrokeTest, CoincidentPointsMakeADotAndOnePointNothing) {
    // Two equal points give the segment no direction, yet the result must still be a disc of
    // radius 10: 8 from the centre is white, 13 is black.
    PixelImage dot = Draw({{{100, 100}, 20, Color::White()}, {{100, 100}, 20, Color::White()}});
    EXPECT_TRUE(Near(dot.At(100, 100), Color::White()));
    EXPECT_TRUE(Near(dot.At(100, 108), Color::White()));
    EXPECT_TRUE(Near(dot.At(100, 113), Color::Black()));
    PixelImage none = Draw({{{100, 100}, 20, Color::White()}});
    EXPECT_TRUE(Near(none.At(100, 100), Color::Black()));
}

}  // namespace
}  // namespace lg::test
