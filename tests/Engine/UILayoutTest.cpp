// The frame's layout pass keeps what cannot have moved: after each kind of
// change a rectangle's place follows from, every rectangle stands where a
// layout run in full on every frame would have put it.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/DrawLayers.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIWalk.h"
#include "support/UIRect.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

/// The screen every case plays on: a root canvas holding a stretched panel
/// with a pinned corner, a stretched child, a label and a nested canvas; a
/// side box with an icon; and, for the cases that ask, a grid of three cells.
struct Tree {
    SceneObject* canvas = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* corner = nullptr;
    RectTransform* fill = nullptr;
    Text* label = nullptr;
    RectTransform* inner = nullptr;  // a nested canvas
    RectTransform* badge = nullptr;  // on the nested canvas
    RectTransform* side = nullptr;
    RectTransform* grid = nullptr;
    RectTransform* cell = nullptr;  // the grid's first
    Image* icon = nullptr;
};

struct Placed {
    std::string path;
    Vec2 local;
    Vec2 size;
    /// Bit for bit, so a position that is not a number still compares.
    bool operator==(const Placed& o) const {
        auto bits = [](Vec2 v) { return std::pair{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y)}; };
        return path == o.path && bits(local) == bits(o.local) && bits(size) == bits(o.size);
    }
};

using Change = std::function<void(Tree&, World&)>;

struct Case {
    const char* what;
    std::vector<Change> steps;  // two frames run after each
    bool moves;                 // the layout after the last step differs from the screen as built
    bool grid = false;          // with the grid, whose layout runs on every pass
};

class UILayoutTest : public WorldTest {
protected:
    static Tree Build(bool withGrid) {
        Tree s;
        s.canvas = SceneObject::Create("Canvas");
        s.canvas->AddComponent<RectTransform>();
        s.canvas->AddComponent<Canvas>();
        s.panel = MakeRect(s.canvas, "Panel", {0, 0}, {1, 1}, {-40, -80});
        s.corner = MakeRect(&s.panel->Owner(), "Corner", {1, 1}, {1, 1}, {100, 60}, {-60, -40});
        s.fill = MakeRect(&s.panel->Owner(), "Fill", {0, 0}, {1, 0.5f}, {-20, -20}, {0, 10});
        s.label = MakeRect(&s.panel->Owner(), "Label", {0.5f, 1}, {0.5f, 1}, {300, 50}, {0, -30})
                      ->Owner()
                      .AddComponent<Text>();
        s.label->SetText("10");
        s.inner = MakeRect(&s.panel->Owner(), "Inner", {0, 0.5f}, {1, 1}, {0, -10});
        s.inner->Owner().AddComponent<Canvas>()->SetSortingOrder(5);
        s.badge = MakeRect(&s.inner->Owner(), "Badge", {0, 0}, {0, 0}, {40, 40}, {30, 30});
        s.side = MakeRect(s.canvas, "Side", {0.5f, 0}, {0.5f, 0}, {300, 200}, {0, 150});
        s.icon = MakeRect(&s.side->Owner(), "Icon", {1, 0}, {1, 0}, {32, 32}, {-20, 20})->Owner().AddComponent<Image>();
        if (!withGrid) return s;
        s.grid = MakeRect(s.canvas, "Grid", {0, 1}, {0, 1}, {320, 200}, {170, -150});
        auto* layout = s.grid->Owner().AddComponent<GridLayout>();
        layout->SetCellSize({100, 80});
        layout->SetSpacing({10, 10});
        for (int i = 0; i < 3; ++i) {
            RectTransform* c = MakeRect(&s.grid->Owner(), "Cell", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1});
            if (!s.cell) s.cell = c;
        }
        return s;
    }

    /// Every rectangle's local position and size as they stand, read without
    /// bringing anything in line.
    static std::vector<Placed> Snapshot(SceneObject& root) {
        std::vector<Placed> out;
        root.Visit([&](SceneObject& o) {
            if (auto* rt = o.GetComponent<RectTransform>())
                out.push_back({o.Path(), o.GetTransform().LocalPosition(), rt->Size()});
        });
        return out;
    }

    /// Frames; with `full` every frame ends with a layout walk over every
    /// canvas that leaves nothing out.
    void Frames(int n, bool full) {
        for (int i = 0; i < n; ++i) {
            Step();
            if (!full) continue;
            for (DrawLayer* layer : GetWorld().System<DrawLayers>().Sorted())
                if (auto* c = dynamic_cast<Canvas*>(layer); c && c->IsActiveAndEnabled() && c->IsLayer())
                    UIWalk::Run(*c, nullptr, nullptr);
        }
    }

    /// The snapshots after building and after each step of the case.
    std::vector<std::vector<Placed>> Play(const Case& k, bool full) {
        Restart();
        GetWorld().System<lg::Screen>().SetWindowSize({720, 1280});
        Tree s = Build(k.grid);
        Frames(2, full);
        std::vector<std::vector<Placed>> shots{Snapshot(*s.canvas)};
        for (const Change& step : k.steps) {
            step(s, GetWorld());
            Frames(2, full);
            shots.push_back(Snapshot(*s.canvas));
        }
        return shots;
    }
};

const Case kCases[] = {
    {"a text changes", {[](Tree& s, World&) { s.label->SetText("9"); }}, false},
    {"nothing changes but a rectangle moved by code", {[](Tree& s, World&) {
         s.corner->GetTransform().SetLocalPosition({5, 5});
     }}, true},
    {"the panel's anchors", {[](Tree& s, World&) { s.panel->SetAnchors({0, 0}, {1, 0.6f}); }}, true},
    {"the panel's lower anchor", {[](Tree& s, World&) { s.panel->SetAnchorMin({0.1f, 0.2f}); }}, true},
    {"the panel's upper anchor", {[](Tree& s, World&) { s.panel->SetAnchorMax({0.9f, 0.8f}); }}, true},
    {"the panel's pivot", {[](Tree& s, World&) { s.panel->SetPivot({0, 1}); }}, true},
    {"the panel's size delta", {[](Tree& s, World&) { s.panel->SetSizeDelta({-200, -300}); }}, true},
    {"the side box's size", {[](Tree& s, World&) { s.side->SetSize({500, 120}); }}, true},
    {"an anchored position", {[](Tree& s, World&) { s.corner->SetAnchoredPosition({-10, -90}); }}, true},
    {"a tween on an anchored position", {[](Tree& s, World&) { Tweens::AnchorPos(*s.side, {50, 300}, 0.02f); }},
     true},
    {"the window grows", {[](Tree&, World& w) { w.System<lg::Screen>().SetWindowSize({1440, 1600}); }}, true},
    {"the image takes its sprite's size", {[](Tree& s, World&) {
         s.icon->SetSprite("Sprites/UI/Icon_Key");
         EXPECT_TRUE(s.icon->SetNativeSize());
     }}, true},
    {"the panel resized while hidden, then shown",
     {[](Tree& s, World&) { s.panel->Owner().SetActive(false); },
      [](Tree& s, World&) { s.panel->SetSizeDelta({-300, -100}); },
      [](Tree& s, World&) { s.panel->Owner().SetActive(true); }},
     true},
    {"moved by code, then re-parented in place",
     {[](Tree& s, World&) { s.corner->GetTransform().SetLocalPosition({10, 20}); },
      [](Tree& s, World&) { s.corner->Owner().SetParent(&s.side->Owner(), false); }},
     true},
    {"moved by code, then re-parented keeping the world placement",
     {[](Tree& s, World&) { s.corner->GetTransform().SetLocalPosition({10, 20}); },
      [](Tree& s, World&) { s.corner->Owner().SetParent(&s.side->Owner(), true); }},
     true},
    {"a sibling moved first, then the panel resized",
     {[](Tree& s, World&) { s.fill->Owner().SetAsFirstSibling(); },
      [](Tree& s, World&) { s.panel->SetSizeDelta({-100, -100}); }},
     true},
    {"the panel's rectangle removed", {[](Tree& s, World& w) { w.Destroy(s.panel); }}, true},
    {"a rectangle added under the panel", {[](Tree& s, World&) {
         MakeRect(&s.panel->Owner(), "Late", {1, 0}, {1, 0}, {10, 10}, {-5, 5});
     }}, true},
    {"the nested canvas sorts on its own, then its parent resizes",
     {[](Tree& s, World&) { s.inner->GetComponent<Canvas>()->SetOverrideSorting(true); },
      [](Tree& s, World&) { s.panel->SetSizeDelta({-120, -40}); }},
     true},
    {"the nested canvas switched off, then its parent resizes",
     {[](Tree& s, World&) { s.inner->GetComponent<Canvas>()->SetEnabled(false); },
      [](Tree& s, World&) { s.panel->SetSizeDelta({-120, -40}); }},
     true},
    {"a size that is not a number, then a rectangle below moved by code",
     {[](Tree& s, World&) { s.panel->SetSizeDelta({std::nanf(""), 0}); },
      [](Tree& s, World&) { s.corner->GetTransform().SetLocalPosition({1, 1}); }},
     true},
    {"a grid's cell size", {[](Tree& s, World&) { s.grid->GetComponent<GridLayout>()->SetCellSize({60, 60}); }},
     true, true},
    {"a grid cell hidden", {[](Tree& s, World&) { s.cell->Owner().SetActive(false); }}, true, true},
    {"a grid cell moved by code goes back to its cell", {[](Tree& s, World&) {
         s.cell->GetTransform().SetLocalPosition({0, 0});
     }}, false, true},
    {"beside a grid, the panel's pivot", {[](Tree& s, World&) { s.panel->SetPivot({0, 1}); }}, true, true},
};

TEST_F(UILayoutTest, AfterEveryKindOfChangeRectanglesStandWhereAFullLayoutPutsThem) {
    for (const Case& k : kCases) {
        const auto kept = Play(k, false);
        const auto full = Play(k, true);
        ASSERT_EQ(kept.size(), full.size()) << k.what;
        for (size_t step = 0; step < kept.size(); ++step) {
            ASSERT_EQ(kept[step].size(), full[step].size()) << k.what << ", step " << step;
            for (size_t i = 0; i < kept[step].size(); ++i) {
                const Placed& a = kept[step][i];
                const Placed& b = full[step][i];
                EXPECT_EQ(a, b) << k.what << ", step " << step << ": " << a.path << " at (" << a.local.x << ", "
                                << a.local.y << ") size (" << a.size.x << ", " << a.size.y << "), full layout: ("
                                << b.local.x << ", " << b.local.y << ") size (" << b.size.x << ", " << b.size.y
                                << ")";
            }
        }
        // Each change must reach the layout, or the case shows nothing.
        EXPECT_EQ(full.back() != full.front(), k.moves) << k.what;
    }
}

}  // namespace
}  // namespace lg::test
