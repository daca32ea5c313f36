// The scroll view of long lists, driven through the real input path: drags
// move the content and glide on, the ends hold, cells outside the view are
// neither drawn nor hit, a drag that starts on a button scrolls without
// clicking it, and the scroll bar shows and sets the place.

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Render/Viewport.h"
#include "Engine/RenderBackend/DrawList.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollBar.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UIDriver.h"
#include "Engine/UI/UISystem.h"
#include "support/UIRect.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// A view of 400 x 300 at the window's centre (pixels 160..560 x 490..790)
// over a column of cells 100 high; the bar is 20 wide at the view's right.
class ScrollViewTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Fixes the pixel numbers used below: the centre is (360, 640), so a view of 400 x 300
        // starts at (160, 490).
        GetWorld().System<Screen>().SetWindowSize({720, 1280});
        driver = std::make_unique<UIDriver>(GetWorld());
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        RectTransform* viewRect = MakeRect(canvas, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 300});
        viewRect->Owner().AddComponent<Image>();
        viewRect->Owner().AddComponent<Mask>();
        view = viewRect->Owner().AddComponent<ScrollView>();
        content = MakeRect(&viewRect->Owner(), "Content", {0, 1}, {1, 1}, {0, 0});
        // The pivot on the top edge makes the content grow downwards as cells are added, so cell 0
        // stays at the view's top.
        content->SetPivot({0.5f, 1});
        grid = content->Owner().AddComponent<GridLayout>();
        grid->SetCellSize({400, 100});
        grid->SetConstraint(GridConstraint::FixedColumnCount);
        grid->SetConstraintCount(1);
        // The content is made with no height of its own. This setting gives it one, and the scroll
        // range follows from that.
        grid->SetFitToCells(true);
        view->SetContent(content);
        // The shift of -10 is half the bar's width and puts it inside the view's right edge, at
        // pixels 540 to 560. Drags at x = 360 therefore miss it.
        RectTransform* track = MakeRect(&viewRect->Owner(), "Bar", {1, 0}, {1, 1}, {20, 0}, {-10, 0});
        track->Owner().AddComponent<Image>();
        bar = track->Owner().AddComponent<ScrollBar>();
        RectTransform* handle = MakeRect(&track->Owner(), "Handle", {0, 0}, {1, 1}, {0, 0});
        handle->Owner().AddComponent<Image>();
        bar->SetHandle(handle);
        view->SetBar(bar);
    }
    void TearDown() override {
        // The driver was built on the world, so it is released before the base class tears down.
        driver.reset();
        WorldTest::TearDown();
    }
    // Numbers start at 0 on each call, so cells added by a second call report the same numbers in
    // clicked as earlier ones. The size of 1 x 1 is a placeholder that the grid replaces with 400
    // x 100.
    void AddCells(int count) {
        for (int i = 0; i < count; ++i) {
            RectTransform* cell = MakeRect(&content->Owner(), "Cell", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1});
            cell->Owner().AddComponent<Image>();
            cell->Owner().AddComponent<Button>()->AddListener([this, i] { clicked.push_back(i); });
        }
        // Runs a frame so that the grid has placed the cells before a test reads their rectangles.
        Step();
    }
    Rect CellPixels(int i) { return content->Owner().Child(size_t(i))->GetComponent<RectTransform>()->PixelRect(); }

    std::unique_ptr<UIDriver> driver;
    SceneObject* canvas = nullptr;
    ScrollView* view = nullptr;
    RectTransform* content = nullptr;
    GridLayout* grid = nullptr;
    ScrollBar* bar = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, ADragMovesTheContentGlidesOnAndStopsAtTheEnds) {
    AddCells(10);
    EXPECT_FLOAT_EQ(content->Size().y, 1000) << "the grid gives the content the length of its cells";
    // The range is the content's size less the view's: 1000 - 300 = 700 down, and 400 - 400 = 0
    // across.
    EXPECT_EQ(view->Range(), (Vec2{0, 700}));
    EXPECT_EQ(CellPixels(0), (Rect{160, 490, 400, 100})) << "the top cell at the view's top";

    // Pixel y grows downwards, so a finger moving up from 760 to 610 raises the position by about
    // 150. The check below leaves 10 pixels of slack.
    driver->Script().Press({360, 760}).DragTo({360, 610}, 10).Release();
    // Twelve frames cover the press, ten moves and the release, so the speed is read before the
    // glide has died down.
    driver->Step(12);
    const float released = view->Position().y;
    EXPECT_GE(released, 140.0f);
    EXPECT_GT(view->Velocity().y, 0) << "a flick keeps going";
    driver->Step(240);
    EXPECT_GT(view->Position().y, released) << "it glided on";
    EXPECT_LE(view->Position().y, 700);
    EXPECT_FALSE(view->IsMoving()) << "and came to rest";
    EXPECT_NEAR(CellPixels(0).y, 490 - view->Position().y, 0.01);

    // However far the drag goes, the content stops at its ends.
    driver->Script().Press({360, 780}).DragTo({360, 0}, 4).Hold(2).DragTo({360, -1500}, 4).Release();
    driver->Step(120);
    EXPECT_FLOAT_EQ(view->Position().y, 700);
    EXPECT_FLOAT_EQ(view->VerticalNormalized(), 1);
    // Cell 9 starts 900 into the content: 490 + 900 - 700 = 690, and its height of 100 brings it
    // to 790, the view's lower edge.
    EXPECT_NEAR(CellPixels(9).y + 100, 790, 0.01) << "the last cell ends at the view's bottom";
    driver->Script().Press({360, 500}).DragTo({360, 2500}, 6).Release();
    driver->Step(120);
    EXPECT_FLOAT_EQ(view->Position().y, 0);
}

TEST_F(ScrollViewTest, CellsOutsideTheViewAreNeitherDrawnNorHitAndADragDoesNotClick) {
    AddCells(10);
    // At position 250, cell 2 covers pixels 440 to 540 while the view starts at 490. The tap at
    // 470 meets its clipped part and the tap at 500 its visible part, so the pair shows that the
    // mask limits hits as well as drawing.
    view->SetPosition({0, 250});
    Step();
    // Cell 2 is half out at the top (y 200..300 of the content); cell 0 is wholly out.
    driver->TapAt({360, 470});
    EXPECT_TRUE(clicked.empty()) << "above the view nothing is hit, not even cell 0 lying there";
    driver->TapAt({360, 500});
    EXPECT_EQ(clicked, (std::vector<int>{2})) << "the part of cell 2 in view still takes taps";

    clicked.clear();
    // The content follows the finger, so press and release both fall on cell 4: 700 - 490 + 250 =
    // 460 into the content, and still about 460 at the end. The missing click is thus due to the
    // drag, not to the finger leaving the button.
    driver->Script().Press({360, 700}).DragTo({360, 650}, 5).Release();
    driver->Step(7);
    EXPECT_TRUE(clicked.empty()) << "a drag that starts on a cell scrolls and does not click it";
    EXPECT_GT(view->Position().y, 250);

    DrawList list;
    canvas->GetComponent<Canvas>()->BuildDrawList(list);
    ASSERT_FALSE(list.Commands().empty());
    EXPECT_EQ(list.Commands()[1].kind, DrawCommand::Kind::PushClip) << "the view's own image, then the clip";
    // The clip must equal the view's pixel rectangle, the same bounds the taps above were held to.
    EXPECT_EQ(list.Commands()[1].rect, (Rect{160, 490, 400, 300}));
}

TEST_F(ScrollViewTest, TheBarShowsThePlaceAndDraggingItScrolls) {
    AddCells(10);
    Step();
    // The handle's share is view over content, 300 / 1000. On a track 300 high that makes 90
    // pixels.
    EXPECT_FLOAT_EQ(bar->HandleSize(), 0.3f);
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    const Rect track = bar->GetComponent<RectTransform>()->PixelRect();
    Rect handle = bar->Handle()->PixelRect();
    EXPECT_NEAR(handle.height, 90, 0.01);
    EXPECT_NEAR(handle.y, track.y, 0.01);

    view->SetVerticalNormalized(0.5f);
    Step();
    // Half of the range of 700. The normalized value runs from 0 at the top to 1 at the bottom.
    EXPECT_FLOAT_EQ(view->Position().y, 350);
    EXPECT_FLOAT_EQ(bar->Value(), 0.5f);
    handle = bar->Handle()->PixelRect();
    // The handle travels over 300 - 90 = 210 pixels, so the middle value puts it 105 below the
    // track's top.
    EXPECT_NEAR(handle.y, track.y + 105, 0.01) << "half the free track above the handle";

    // Dragging the handle down by the free track's length reaches the bottom.
    const Vec2 grip{handle.x + handle.width / 2, handle.y + handle.height / 2};
    // From the middle, 105 pixels of travel remain, so a drag of 300 overshoots and the value has
    // to stop at 1.
    driver->Script().Press(grip).DragTo({grip.x, grip.y + 300}, 6).Release();
    driver->Step(8);
    EXPECT_FLOAT_EQ(view->Position().y, 700);
    EXPECT_FLOAT_EQ(bar->Value(), 1);
}

TEST_F(ScrollViewTest, ContentThatFitsDoesNotScrollAndHidesTheHandle) {
    AddCells(2);
    Step();
    // Two cells are 200 high in a view of 300. The range stops at 0 and does not become -100.
    EXPECT_EQ(view->Range(), (Vec2{0, 0}));
    EXPECT_FALSE(bar->Handle()->Owner().ActiveSelf());
    driver->Script().Press({360, 700}).DragTo({360, 500}, 5).Release();
    driver->Step(30);
    EXPECT_FLOAT_EQ(view->Position().y, 0);
    EXPECT_EQ(CellPixels(0).y, 490);
    // Comparisons with NaN are false, so a plain clamp can let it through, and a NaN position
    // would spread to the cells' rectangles.
    view->SetVerticalNormalized(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(view->Position().y, 0) << "a value that is not a number goes to the top";

    // More cells later (a list refilled): the view can scroll again and the handle shows.
    AddCells(6);
    Step();
    // Eight cells now make 800, less the view's 300. Range and handle follow the new length
    // without SetContent being called again.
    EXPECT_EQ(view->Range(), (Vec2{0, 500}));
    EXPECT_TRUE(bar->Handle()->Owner().ActiveSelf());
}

}  // namespace
}  // namespace lg::test
