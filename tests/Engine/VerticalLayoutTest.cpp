// A vertical stack: children top down at their own heights and the full
// width, hidden ones leaving no gap, a child that sizes itself followed in the same pass.

#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Viewport.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/VerticalLayout.h"
#include "support/UIRect.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

/// A child that lays out its own length: 40 units per child of its own.
class Grower : public Component, public LayoutController {
public:
    void ApplyLayout() override {
        auto* rt = GetComponent<RectTransform>();
        rt->SetSizeDelta({rt->SizeDelta().x, 40.0f * float(Owner().ChildCount())});
    }
};

class VerticalLayoutTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GetWorld().System<Screen>().SetWindowSize({720, 1280});
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        stack = MakeRect(canvas, "Stack", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 10});
        stack->SetPivot({0.5f, 1});
        layout = stack->Owner().AddComponent<VerticalLayout>();
        layout->SetSpacing(10);
        layout->SetPadding({5, 5, 20, 30});
        layout->SetFitToChildren(true);
        a = MakeRect(&stack->Owner(), "A", {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 100});
        hidden = MakeRect(&stack->Owner(), "Hidden", {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 500});
        hidden->Owner().SetActive(false);
        grid = MakeRect(&stack->Owner(), "Grid", {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0});
        grid->Owner().AddComponent<Grower>();
        b = MakeRect(&stack->Owner(), "B", {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 60});
    }
    void Layout() { GetWorld().System<UISystem>().UpdateLayout(); }
    /// Top edge below the stack's top, in design units.
    static float TopEdge(RectTransform* r) {
        Vec2 corners[4];
        r->CanvasCorners(corners);
        return std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    }
    float Top(RectTransform* r) const { return TopEdge(stack) - TopEdge(r); }

    RectTransform* stack = nullptr;
    VerticalLayout* layout = nullptr;
    RectTransform *a = nullptr, *hidden = nullptr, *grid = nullptr, *b = nullptr;
};

TEST_F(VerticalLayoutTest, StacksActiveChildrenAtTheirHeightsAndFitsItsOwn) {
    for (int i = 0; i < 3; ++i) SceneObject::Create("Cell", &grid->Owner())->AddComponent<RectTransform>();
    Layout();
    EXPECT_FLOAT_EQ(Top(a), 20);
    EXPECT_FLOAT_EQ(a->Size().x, 390);
    EXPECT_FLOAT_EQ(a->Size().y, 100);
    // The child with three children took its height in the same pass.
    EXPECT_FLOAT_EQ(Top(grid), 130);
    EXPECT_FLOAT_EQ(grid->Size().y, 120);
    EXPECT_FLOAT_EQ(Top(b), 260);
    EXPECT_FLOAT_EQ(stack->Size().y, 20 + 100 + 10 + 120 + 10 + 60 + 30);

    hidden->Owner().SetActive(true);
    grid->Owner().SetActive(false);
    Layout();
    EXPECT_FLOAT_EQ(Top(hidden), 130);
    EXPECT_FLOAT_EQ(Top(b), 640);
    EXPECT_FLOAT_EQ(stack->Size().y, 20 + 100 + 10 + 500 + 10 + 60 + 30);
}

}  // namespace
}  // namespace lg::test
