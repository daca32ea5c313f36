// What FrameDamage finds changed between two frames' draw lists: the areas
// to redraw, or none when the frame must be drawn whole.

#include <gtest/gtest.h>

#include <functional>

#include "Engine/RenderBackend/FrameDamage.h"

namespace lg::test {
namespace {

/// A mesh of small squares at `at`, 10 pixels wide (a particle system's sparks).
void AddSparks(DrawList& list, const std::vector<Vec2>& at) {
    std::vector<Vertex> v;
    std::vector<int> idx;
    for (Vec2 p : at) {
        // Taken before the four corners are added, so it is the index of this square's first
        // corner. For the second square it is 4, and the two triangles become 4, 5, 6 and 4, 6, 7.
        const int base = int(v.size());
        for (Vec2 corner : {Vec2{0, 0}, Vec2{10, 0}, Vec2{10, 10}, Vec2{0, 10}}) v.push_back({p + corner, Color::White(), {}});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    list.AddTriangles(v, idx);
}

TEST(FrameDamage, AreasCoverWhatChangedOnTheOutputAndNoMoreOrTheFrameIsDrawnWhole) {
    const WindowSize output{400, 800};
    struct Case {
        const char* name;
        std::function<void(DrawList&)> before, now;
        bool whole;
        float maxPixels;  // the areas' pixels at most
    };
    // An opaque fill of the whole output that is equal in both frames. It must not count as
    // changed, or the small limits below could not hold.
    auto background = [](DrawList& l) { l.AddRect({0, 0, 400, 800}, Color{0, 0, 1, 1}); };
    // The limits leave some slack but rule out crude answers. The moved spark covers 14x10 pixels
    // over both frames, while a box round the whole mesh would span 380x780; 1200 pixels are
    // enough only if the squares are compared one by one.
    const std::vector<Case> cases = {
        {"a spark of a far-flung mesh moves: the sparks' own areas, not their spread",
         [&](DrawList& l) { background(l), AddSparks(l, {{10, 10}, {380, 780}, {200, 400}}); },
         [&](DrawList& l) { background(l), AddSparks(l, {{10, 10}, {380, 780}, {204, 400}}); }, false, 3 * 20 * 20},
        {"a command between others goes",
         [&](DrawList& l) { background(l), l.AddRect({100, 100, 20, 20}, Color::White()), l.AddRect({300, 600, 20, 20}, Color::White()); },
         [&](DrawList& l) { background(l), l.AddRect({300, 600, 20, 20}, Color::White()); }, false, 30 * 30},
        {"a command comes at the end",
         [&](DrawList& l) { background(l); },
         [&](DrawList& l) { background(l), l.AddRect({10, 10, 20, 20}, Color::White()); }, false, 30 * 30},
        {"changes far off the output",
         [&](DrawList& l) { background(l), l.AddRect({-900, 5000, 20, 20}, Color::White()); },
         [&](DrawList& l) { background(l), l.AddRect({-800, 6000, 20, 20}, Color::White()); }, false, 0},
        {"a clear fill over the output comes before a command that changed, coins come after them: only those",
         [&](DrawList& l) { background(l), l.AddRect({10, 10, 20, 20}, Color::White()), l.AddRect({300, 600, 20, 20}, Color::White()); },
         [&](DrawList& l) {
             // The first square moves by 2, so its old and new places together cover 22x20, within
             // the 30x30 allowed. The fill that follows has an alpha of 0 and must add nothing,
             // although it spans the output.
             background(l), l.AddRect({12, 10, 20, 20}, Color::White()), l.AddRect({0, 0, 400, 800}, Color{0, 0, 0, 0});
             l.AddRect({300, 600, 20, 20}, Color::White());
             // A 30-pixel square turned by 45 degrees is about 42.4 wide and high, so the limit
             // allows 50x50 for each coin.
             for (float x : {20.0f, 330.0f}) l.AddImage("Sprites/coin", {x, 700, 30, 30}, Color::White(), {0, 0, 1, 1}, 45, {15, 15});
         },
         false, 30 * 30 + 2 * 50 * 50},
        {"pictures of no size or no alpha come and go",
         [&](DrawList& l) { background(l), l.AddImage("Sprites/coin", {0, 0, 400, 0}), l.AddImage("Sprites/coin", {0, 0, 400, 400}, Color{1, 1, 1, 0}); },
         [&](DrawList& l) { background(l), l.AddImage("Sprites/coin", {0, 0, 0, 800}); }, false, 0},
        {"a see-through fill over the output comes",
         [&](DrawList& l) { background(l); },
         [&](DrawList& l) { background(l), l.AddRect({0, 0, 400, 800}, Color{0, 0, 0, 0.01f}); }, true, 0},
        {"a changed clip",
         [&](DrawList& l) { l.PushClip({0, 0, 10, 10}), l.PopClip(); },
         [&](DrawList& l) { l.PushClip({0, 0, 20, 10}), l.PopClip(); }, true, 0},
        {"a clip that comes",
         [&](DrawList& l) { background(l); },
         [&](DrawList& l) { background(l), l.PushClip({0, 0, 20, 10}), l.PopClip(); }, true, 0},
        {"more than half the output",
         [&](DrawList& l) { background(l), l.AddRect({0, 0, 400, 300}, Color::White()); },
         [&](DrawList& l) { background(l), l.AddRect({0, 0, 400, 500}, Color::White()); }, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outer vector holds the layers of a frame; these cases have one layer each.
        std::vector<DrawList> before(1), now(1);
        c.before(before[0]);
        c.now(now[0]);
        // An empty optional means the frame must be drawn whole, while an empty vector means there
        // is nothing to redraw. In the last case the change covers 400x500 of 400x800, which is
        // 62.5 percent and so past the half.
        const std::optional<std::vector<Rect>> areas = FrameDamage(before, now, output);
        ASSERT_EQ(!areas, c.whole);
        if (!areas) continue;
        float pixels = 0;
        for (const Rect& r : *areas) {
            // Overlapping areas are counted twice, so the sum is never less than the pixels really
            // covered.
            pixels += r.width * r.height;
            // Areas must be cut to the output; a square drawn at -900, 5000 may not yield an area
            // out there.
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 400 && r.y + r.height <= 800);
        }
        EXPECT_LE(pixels, c.maxPixels);
        // Without this check an answer with no areas would pass the upper limit even though
        // something visible changed. Cases with a limit of 0 expect just that answer.
        if (c.maxPixels > 0) {
            EXPECT_GT(pixels, 0.0f);
        }
    }
    std::vector<DrawList> one(1), two(2);
    EXPECT_FALSE(FrameDamage(one, two, output)) << "another number of layers";
}

}  // namespace
}  // namespace lg::test
