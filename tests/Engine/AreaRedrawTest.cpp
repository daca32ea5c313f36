// A frame redrawn in areas (only what changed, each area under its own clip)
// over a frame drawn before: inside the areas the software device must draw
// exactly the pixels a whole drawing of the frame gives there, on every path
// (meshes and a line being drawn, copies upright, stretched and turned,
// fills, text), however the areas cut them. A pixel drawn otherwise stays
// wrong until the next whole frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Render/StrokeMesh.h"
#include "Engine/RenderBackend/RenderDevice.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

constexpr int kSize = 96;

/// Areas that tile the output in strips `width` pixels across (columns) or down (rows).
std::vector<Rect> Strips(float width, bool columns) {
    std::vector<Rect> areas;
    for (float at = 0; at < float(kSize); at += width) {
        const float size = std::min(width, float(kSize) - at);
        areas.push_back(columns ? Rect{at, 0, size, float(kSize)} : Rect{0, at, float(kSize), size});
    }
    return areas;
}

/// Where two pictures first differ, as "x,y"; empty when they do not.
std::string FirstDifference(const PixelImage& a, const PixelImage& b) {
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); i += 4)
        if (!std::equal(&a.rgba[i], &a.rgba[i] + 4, &b.rgba[i])) {
            const size_t at = i / 4;
            return std::to_string(at % size_t(kSize)) + "," + std::to_string(at / size_t(kSize));
        }
    return a.rgba.size() == b.rgba.size() ? "" : "sizes";
}

TEST(AreaRedraw, EveryAreaShowsExactlyWhatTheWholeFrameShowsThere) {
    UseTestResources();
    const Color sky = Color::FromRgba(0x9FD3F0FF);
    auto stroke = [](DrawList& l) {
        std::vector<Vertex> v;
        std::vector<int> idx;
        BuildStroke({{{4.3f, 80.6f}, 12, Color{0.95f, 0.2f, 0.3f, 1}},
                     {{31.7f, 47.2f}, 14.5f, Color{1, 0.6f, 0.1f, 0.9f}},
                     {{66.1f, 58.9f}, 13, Color{0.3f, 0.5f, 1, 1}},
                     {{91.6f, 14.4f}, 10, Color{0.1f, 0.9f, 0.6f, 0.7f}}},
                    v, idx);
        l.AddTriangles(v, idx);
    };
    auto turnedQuad = [](float turn) {
        std::vector<Vertex> v;
        const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const Color colours[4] = {Color{1, 0.2f, 0.2f, 1}, Color{0.2f, 1, 0.3f, 0.8f}, Color{0.3f, 0.4f, 1, 1},
                                  Color{1, 1, 0.2f, 0.5f}};
        for (int i = 0; i < 4; ++i) {
            const float a = turn + float(i) * 1.5708f;
            v.push_back({{47.3f + 40.2f * std::cos(a), 49.1f + 40.2f * std::sin(a)}, colours[i], uv[i]});
        }
        return v;
    };
    const std::vector<std::pair<const char*, std::function<void(DrawList&)>>> cases = {
        {"a line being drawn", stroke},
        {"a shaded mesh", [&](DrawList& l) { l.AddTriangles(turnedQuad(0.41f), {0, 1, 2, 0, 2, 3}); }},
        {"a textured mesh, turned", [&](DrawList& l) { l.AddTriangles(turnedQuad(-0.23f), {0, 1, 2, 0, 2, 3}, "Sprites/badge"); }},
        {"a sprite, texel for pixel", [](DrawList& l) { l.AddImage("Sprites/badge", {9, 14, 64, 64}); }},
        {"a sprite, stretched", [](DrawList& l) { l.AddImage("Sprites/badge", {13.3f, 7.6f, 71.2f, 77.9f}, Color{1, 1, 1, 0.8f}); }},
        {"a sprite, turned and mirrored",
         [](DrawList& l) { l.AddImage("Sprites/badge", {80, 12, -62, 70}, Color::White(), {0, 0, 1, 1}, 27, {31, 35}); }},
        {"fills", [](DrawList& l) {
             l.AddRect({5.5f, 20, 70, 30}, Color{0.9f, 0.3f, 0.2f, 1});
             l.AddRect({20, 6.4f, 60.2f, 83}, Color{0.1f, 0.2f, 0.9f, 0.45f});
         }},
        {"text", [](DrawList& l) {
             TextStyle style;
             style.size = 30;
             style.color = Color{0.2f, 0.1f, 0.3f, 1};
             l.AddText("Go!", {0, 20, 96, 50}, style);
         }},
        {"a line under a clip of its own", [&](DrawList& l) {
             l.PushClip({17.6f, 11.2f, 53.3f, 61.7f});
             stroke(l);
             l.PopClip();
         }},
    };
    std::unique_ptr<RenderDevice> whole = CreateSoftwareRenderDevice({kSize, kSize});
    std::unique_ptr<RenderDevice> inAreas = CreateSoftwareRenderDevice({kSize, kSize});
    ASSERT_TRUE(whole && inAreas);
    DrawList stale;
    stale.AddRect({0, 0, float(kSize), float(kSize)}, Color{0, 1, 0, 1});
    std::vector<DrawList> lists(1);
    lists[0].AddRect({0, 0, float(kSize), float(kSize)}, sky);
    whole->Clear(Color::Black());
    whole->ExecuteAll(lists);
    const PixelImage background = whole->ReadPixels();
    for (const auto& [name, build] : cases) {
        lists[0].Clear();
        lists[0].AddRect({0, 0, float(kSize), float(kSize)}, sky);
        build(lists[0]);
        whole->Clear(Color::Black());
        whole->ExecuteAll(lists);
        const PixelImage expected = whole->ReadPixels();
        ASSERT_NE(FirstDifference(expected, background), "") << name << " draws something";
        for (bool columns : {true, false})
            for (float width : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 5.37f, 11.5f}) {
                inAreas->Clear(Color::Black());
                inAreas->Execute(stale);
                inAreas->DrawAreas(Color::Black(), Strips(width, columns), lists);
                EXPECT_EQ(FirstDifference(inAreas->ReadPixels(), expected), "")
                    << name << (columns ? ", columns " : ", rows ") << width << " wide";
            }
    }
}

}  // namespace
}  // namespace lg::test
