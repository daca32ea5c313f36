// The UI toolkit driven headless through the real input path: layout in
// design units mapped to the window, hit testing in draw order, buttons,
// groups, masks, the hole cover, scroll-snap pages, grids, input fields and
// the draw list a canvas produces.

#include <gtest/gtest.h>

#include <functional>

#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Render/Viewport.h"
#include "Engine/Template/Register.h"
#include "Engine/Template/Template.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasSpace.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/HoleMask.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollSnap.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UIDriver.h"
#include "Engine/UI/UISystem.h"
#include "support/UIRect.h"
#include "support/WorldFixture.h"

namespace lg::test {

// Drives UI components with scripted pointer and key samples in a 720 x 1280 window and compares
// the outcome with numbers worked out by hand. A test builds rectangles under a canvas or
// instantiates a template, queues samples on the driver's script, steps frames so that they are
// consumed, then reads component state or a draw list built from the canvas. The fixture shares
// one driver per test and has to release it before the world goes. The click counter is registered
// as a component so that a template can attach it and call it by name.
class UIClickLog : public Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
};
// Binds the string "Hit" to the method. The click test reads this component from an instantiated
// template, so without the registration there would be no counter on the root.
LG_REGISTER_COMPONENT(UIClickLog) { t.Call("Hit", &UIClickLog::Hit); }

namespace {

class UIToolkitTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // At this size one design unit is one pixel, so the expected pixel rectangles below can be
        // worked out directly from sizes and positions. Tests that need another scale set the
        // window again.
        GetWorld().System<Screen>().SetWindowSize({720, 1280});
        driver = std::make_unique<UIDriver>(GetWorld());
    }
    void TearDown() override {
        // The driver was built from the world, so it goes before the base class tears that world
        // down.
        driver.reset();
        // The measurer is set through a static call and would outlast the test that installed it.
        // Clearing it here keeps the fixed character widths of the best-fit test out of later
        // tests.
        TextMetrics::SetMeasurer(nullptr);
        WorldTest::TearDown();
    }
    SceneObject* MakeCanvas(const char* name = "Canvas", int order = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<RectTransform>();
        o->AddComponent<lg::Canvas>()->SetSortingOrder(order);
        return o;
    }
    // Builds a 200 x 100 button centred on the parent's centre plus pos, with y pointing up: pos
    // {0, 200} puts its centre at pixel (360, 440). The listener keeps the raw clicks pointer, so
    // the counter must live as long as the button can be clicked.
    static Button* MakeButton(SceneObject* parent, const char* name, Vec2 pos, int* clicks) {
        RectTransform* rt = MakeRect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, pos);
        rt->Owner().AddComponent<Image>();
        auto* b = rt->Owner().AddComponent<Button>();
        b->AddListener([clicks] { ++*clicks; });
        return b;
    }
    std::unique_ptr<UIDriver> driver;
};

TEST_F(UIToolkitTest, RectsFollowAnchorsAndKeepTheirPlaceWhenTheWindowChanges) {
    SceneObject* c = MakeCanvas();
    struct Case {
        Vec2 anchorMin, anchorMax, size, pos;
        // Pixels count from the window's top-left corner with y down, while the anchors and
        // positions above count y up.
        Rect pixels;  // at 720 x 1280
    };
    // The first rectangle is centred: (720 - 200) / 2 = 260 and (1280 - 100) / 2 = 590. The second
    // has its centre 60 right of and 35 below the corner, less half its size, which leaves 10 and
    // 10. In a stretched rectangle the size is added to the parent's, so -40 gives 680 x 1240. The
    // bar's centre lies 100 above the bottom, so its top is at 1280 - 200 = 1080.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}, {260, 590, 200, 100}},
        {{0, 1}, {0, 1}, {100, 50}, {60, -35}, {10, 10, 100, 50}},         // pinned top-left
        {{0, 0}, {1, 1}, {-40, -40}, {0, 0}, {20, 20, 680, 1240}},         // stretched with a margin
        {{0, 0}, {1, 0}, {0, 200}, {0, 100}, {0, 1080, 720, 200}},         // a bottom bar
    };
    for (const Case& k : cases) {
        RectTransform* rt = MakeRect(c, "R", k.anchorMin, k.anchorMax, k.size, k.pos);
        Rect r = rt->PixelRect();
        EXPECT_NEAR(r.x, k.pixels.x, 1e-3);
        EXPECT_NEAR(r.y, k.pixels.y, 1e-3);
        EXPECT_NEAR(r.width, k.pixels.width, 1e-3);
        EXPECT_NEAR(r.height, k.pixels.height, 1e-3);
    }
    // A wider window: the canvas grows past the design width, the pinned
    // corner follows the window's corner, the anchored position stays.
    RectTransform* corner = MakeRect(c, "Corner", {1, 1}, {1, 1}, {100, 100}, {-50, -50});
    // Only the width changes, so the scale stays 1. The centre sits 50 in from the right and 50
    // down from the top, and half of 100 is also 50, so the right edge lands on 1440 and the top
    // edge on 0.
    GetWorld().System<Screen>().SetWindowSize({1440, 1280});
    EXPECT_EQ(corner->AnchoredPosition(), Vec2(-50, -50));
    Rect r = corner->PixelRect();
    EXPECT_NEAR(r.x + r.width, 1440, 1e-3);
    EXPECT_NEAR(r.y, 0, 1e-3);
}

TEST_F(UIToolkitTest, RectsFollowTheirParentAndCanvasThroughTreeChanges) {
    // What lies above a rectangle is kept between changes to the tree; each
    // change must show in the very next size asked for.
    SceneObject* canvas = MakeCanvas();
    // Taken from the canvas space rather than written out, so the expected sizes below are stated
    // relative to whatever a root canvas measures.
    const Vec2 full = CanvasSpace::Size();
    RectTransform* panel = MakeRect(canvas, "Panel", {0, 0}, {1, 1}, {-100, -200});
    RectTransform* inner = MakeRect(&panel->Owner(), "Inner", {0, 0}, {1, 1}, {0, 0});
    SceneObject* loose = SceneObject::Create("Loose");
    RectTransform* free = loose->AddComponent<RectTransform>();
    free->SetSizeDelta({30, 40});
    struct Change {
        const char* what;
        // The closures hold the local pointers by reference and run in the loop below, while those
        // locals are still in scope.
        std::function<void()> apply;
        RectTransform* rect;
        Vec2 size;
    };
    // The rows are cumulative: each starts from the tree the previous one left, so they cannot be
    // reordered. Destroying the panel's rectangle leaves its object in place, and the stretched
    // child then has nothing to stretch over and measures 0 x 0. The loose rectangle measures its
    // own 30 x 40, except while it is a root canvas.
    const Change changes[] = {
        {"as built", [] {}, inner, full - Vec2(100, 200)},
        {"moved up to the canvas", [&] { inner->Owner().SetParent(canvas); }, inner, full},
        {"moved back", [&] { inner->Owner().SetParent(&panel->Owner()); }, inner, full - Vec2(100, 200)},
        {"the parent's rectangle destroyed", [&] { GetWorld().Destroy(panel); }, inner, {0, 0}},
        {"not yet a canvas", [] {}, free, {30, 40}},
        {"made a root canvas", [&] { loose->AddComponent<lg::Canvas>(); }, free, full},
        {"under another canvas", [&] { loose->SetParent(canvas); }, free, {30, 40}},
    };
    for (const Change& change : changes) {
        change.apply();
        // Asked for straight after the change, with no frame or layout pass between, so a size
        // kept from the earlier tree would show up as a mismatch.
        const Vec2 size = change.rect->Size();
        EXPECT_NEAR(size.x, change.size.x, 1e-3) << change.what;
        EXPECT_NEAR(size.y, change.size.y, 1e-3) << change.what;
    }
}

TEST_F(UIToolkitTest, ClickByPathReachesTemplateAndCodeListenersButNotACoveredButton) {
    auto panel = Resources::Load<Template>("UI/Panel");
    // The template is dereferenced next, so a failed load has to end the test here.
    ASSERT_TRUE(panel);
    SceneObject* root = panel->Instantiate();
    auto* log = root->GetComponent<UIClickLog>();
    auto* button = root->FindChild("Play")->GetComponent<Button>();
    int code = 0;
    // Added at run time beside the call the template already wires up, so that one click can be
    // seen to reach both.
    button->AddListener([&] { ++code; });

    ASSERT_TRUE(driver->Click("Panel/Play"));
    EXPECT_EQ(log->hits, 1);
    EXPECT_EQ(code, 1);

    button->RemoveAllListeners();
    driver->Click("Panel/Play");
    EXPECT_EQ(log->hits, 2) << "removing code listeners keeps the template's call";
    EXPECT_EQ(code, 1);

    root->FindChild("Cover")->SetActive(true);  // transparent, later sibling: on top
    driver->Click("Panel/Play");
    EXPECT_EQ(log->hits, 2) << "a covered button gets no click";
    EXPECT_TRUE(UI::IsPointerOverUI());

    LogCapture quiet;
    // A path that matches no object gives false, where the clicks above were aimed at an object
    // that exists.
    EXPECT_FALSE(driver->Click("Panel/Nothing"));
}

TEST_F(UIToolkitTest, ClickNeedsPressAndReleaseOnTheSameControl) {
    SceneObject* c = MakeCanvas();
    int a = 0, b = 0;
    Button* first = MakeButton(c, "A", {0, 200}, &a);
    MakeButton(c, "B", {0, -200}, &b);
    driver->Script().Press(first->GetComponent<RectTransform>()->PixelCenter()).Release();
    // Press and release are two samples, and a step consumes one, so two frames finish the click.
    driver->Step(2);
    EXPECT_EQ(a, 1);
    Vec2 pa = first->GetComponent<RectTransform>()->PixelCenter();
    // The middle sample keeps the pointer down and moves it 400 pixels lower. A is centred at y =
    // 640 - 200 = 440 and B at 840, so the release happens exactly over B. Neither may count it: A
    // lost the release and B never had the press.
    driver->Script().Press(pa).Push({true, {pa.x, pa.y + 400}, {}, {}}).Release();
    driver->Step(3);
    EXPECT_EQ(a, 1) << "released over another control";
    EXPECT_EQ(b, 0);
    first->SetInteractable(false);
    driver->Click("Canvas/A");
    EXPECT_EQ(a, 1);
}

TEST_F(UIToolkitTest, HigherCanvasesAndGroupsDecideWhoGetsTheTouch) {
    SceneObject* low = MakeCanvas("Low", 0);
    SceneObject* high = MakeCanvas("High", 5);
    int lowClicks = 0, highClicks = 0;
    // Both buttons have the same size and position, so a touch aimed at one lies on the other too
    // and the canvas order alone decides.
    MakeButton(low, "B", {}, &lowClicks);
    MakeButton(high, "B", {}, &highClicks);
    // The path picks where to touch, not who receives it. The touch goes through hit testing, and
    // the button on the high canvas wins.
    driver->Click("Low/B");
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0) << "the higher sorting order is on top";

    auto* group = high->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    driver->Click("Low/B");
    // The sum stays at the 1 from the first click: the upper button no longer fires, and the lower
    // one is still shielded.
    EXPECT_EQ(highClicks + lowClicks, 1) << "a non-interactable group still blocks";
    // The group stays non-interactable. Taking away its blocking as well is what uncovers the
    // lower button.
    group->SetBlocksPointer(false);
    driver->Click("Low/B");
    EXPECT_EQ(lowClicks, 1) << "a group that blocks nothing lets the touch through";
}

TEST_F(UIToolkitTest, MaskClipsDrawingAndTouchesAndTheHoleLetsTouchesThrough) {
    SceneObject* c = MakeCanvas();
    RectTransform* view = MakeRect(c, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    view->Owner().AddComponent<Mask>();
    int inside = 0;
    // The button covers x from 560 to 760, while the mask ends at 460, so it lies wholly outside
    // its parent's clip. The tap at (660, 640) is its exact centre and would hit without the mask.
    MakeButton(&view->Owner(), "Out", {300, 0}, &inside);
    driver->TapAt({360 + 300, 640});
    EXPECT_EQ(inside, 0) << "outside the mask nothing is hit";
    DrawList list;
    c->GetComponent<lg::Canvas>()->BuildDrawList(list);
    // Two commands at least, so that the front and back read below exist and are different ones.
    ASSERT_GE(list.Commands().size(), 2u);
    EXPECT_EQ(list.Commands().front().kind, DrawCommand::Kind::PushClip);
    EXPECT_EQ(list.Commands().front().rect, (Rect{260, 540, 200, 200}));
    EXPECT_EQ(list.Commands().back().kind, DrawCommand::Kind::PopClip);

    SceneObject* c2 = MakeCanvas("Top", 1);
    int under = 0;
    MakeButton(c, "Under", {0, -400}, &under);
    RectTransform* cover = MakeRect(c2, "Cover", {0, 0}, {1, 1}, {0, 0});
    // The hole is 20 units larger than the button beneath in both directions, which leaves a
    // margin of 10 on each side. Both are centred at pixel (360, 1040).
    RectTransform* hole = MakeRect(c2, "Hole", {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 120}, {0, -400});
    auto* mask = cover->Owner().AddComponent<HoleMask>();
    mask->SetHole(hole);
    mask->SetColor({0, 0, 0, 0.7f});
    driver->Click("Canvas/Under");
    EXPECT_EQ(under, 1) << "the hole lets the touch reach the control beneath";
    // The hole spans y from 980 to 1100, so a point at y = 200 belongs to the cover.
    driver->TapAt({360, 200});
    EXPECT_TRUE(UI::IsPointOverUI({360, 200})) << "the covered area catches touches";
    DrawList coverList;
    c2->GetComponent<lg::Canvas>()->BuildDrawList(coverList);
    // The hole touches no edge of the full-window cover, so something remains above, below, left
    // and right of it.
    EXPECT_EQ(coverList.Commands().size(), 4u) << "four parts around the hole";
}

TEST_F(UIToolkitTest, BestFitShrinksUntilTheTextFits) {
    // 1 unit wide and tall per character and size: deterministic.
    TextMetrics::SetMeasurer([](const TextStyle& s, std::string_view text, float) {
        return Vec2{float(text.size()) * s.size, s.size};
    });
    SceneObject* c = MakeCanvas();
    auto* text = MakeRect(c, "T", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 60})->Owner().AddComponent<Text>();
    text->SetBestFit(true);
    text->SetBestFitRange(10, 50);
    struct Case {
        const char* text;
        float size;
    };
    // The box is 300 x 60 and the range 10 to 50. Three characters at 50 need 150 x 50 and keep
    // the maximum. Ten characters fit the width exactly at 30. The 36 characters would need 360
    // even at 10, so the size stops at the minimum and the text overflows.
    for (Case k : {Case{"abc", 50}, Case{"abcdefghij", 30}, Case{"abcdefghijklmnopqrstuvwxyz0123456789", 10}}) {
        text->SetText(k.text);
        EXPECT_FLOAT_EQ(text->FittedSize(), k.size) << k.text;
    }
    // The preferred width is measured at 32, a size this test never sets, and not at the fitted
    // 10. Fitting therefore does not feed back into the width the text asks for.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 36 * 32.0f);
    DrawList list;
    c->GetComponent<lg::Canvas>()->BuildDrawList(list);
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].kind, DrawCommand::Kind::Text);
    EXPECT_FLOAT_EQ(list.Commands()[0].style.size, 10);
    EXPECT_EQ(list.Commands()[0].rect, (Rect{210, 610, 300, 60}));
}

TEST_F(UIToolkitTest, ImagesFillTintGreyAndScaleWithTheWindow) {
    SceneObject* c = MakeCanvas();
    auto* image = MakeRect(c, "I", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100})->Owner().AddComponent<Image>();
    image->SetSprite("Sprites/bar");
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    image->SetGrey(true);
    image->SetColor({1, 0, 0, 1});
    c->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // Half the design size gives a scale of 0.5: the image becomes 100 x 50 pixels around (180,
    // 320), so it starts at (130, 295), and a quarter fill leaves 25 of the 100 pixels.
    GetWorld().System<Screen>().SetWindowSize({360, 640});  // half the design size
    DrawList list;
    c->GetComponent<lg::Canvas>()->BuildDrawList(list);
    ASSERT_EQ(list.Commands().size(), 1u);
    const DrawCommand& d = list.Commands()[0];
    EXPECT_EQ(d.kind, DrawCommand::Kind::Image);
    EXPECT_EQ(d.sprite, "Sprites/bar");
    EXPECT_EQ(d.rect, (Rect{130, 295, 25, 50}));
    // The texture is cut by the same quarter as the rectangle, so a filling bar is revealed rather
    // than squeezed.
    EXPECT_EQ(d.uv, (Rect{0, 0, 0.25f, 1}));
    // The group's alpha multiplies the image's own, 1 x 0.5, and leaves the tint alone. Grey
    // travels as a separate flag and does not alter the colour.
    EXPECT_EQ(d.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(d.grey);
}

TEST_F(UIToolkitTest, ASlicedImageKeepsItsBorderAndStretchesOnlyTheMiddle) {
    // A 64 x 64 sprite with a 16-unit border drawn at 200 x 100 (window = design size).
    SceneObject* c = MakeCanvas();
    auto* image = MakeRect(c, "Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100})->Owner().AddComponent<Image>();
    image->SetSprite("Sprites/badge");
    image->SetSliceBorder({16, 16});
    DrawList list;
    c->GetComponent<lg::Canvas>()->BuildDrawList(list);
    // Three columns by three rows. A border of 16 in a 64-pixel sprite is a quarter of the
    // texture, which is where the 0.25 steps in the uv rectangles come from.
    ASSERT_EQ(list.Commands().size(), 9u);
    float area = 0;
    for (const DrawCommand& d : list.Commands()) area += d.rect.width * d.rect.height;
    EXPECT_NEAR(area, 200.0f * 100.0f, 0.5f) << "the pieces tile the rectangle";
    // The bottom-left piece comes first: 16 x 16 pixels from the bottom-left corner of the sprite.
    const DrawCommand& corner = list.Commands()[0];
    // The frame covers y from 590 to 690, so the bottom piece starts at 690 - 16 = 674. Its uv
    // starts at 0.75 because v, like pixel y, counts from the top.
    EXPECT_EQ(corner.rect, (Rect{260, 674, 16, 16}));
    EXPECT_EQ(corner.uv, (Rect{0, 0.75f, 0.25f, 0.25f}));
    // Index 4 is the centre of the three by three pieces: 200 - 32 = 168 wide and 100 - 32 = 68
    // high.
    const DrawCommand& middle = list.Commands()[4];
    EXPECT_EQ(middle.rect, (Rect{276, 606, 168, 68}));
    EXPECT_EQ(middle.uv, (Rect{0.25f, 0.25f, 0.5f, 0.5f}));

    // Smaller than its borders: the border shrinks to half the rectangle, no piece turns inside out.
    image->GetRect()->SetSizeDelta({20, 10});
    DrawList small;
    c->GetComponent<lg::Canvas>()->BuildDrawList(small);
    for (const DrawCommand& d : small.Commands()) {
        EXPECT_GT(d.rect.width, 0);
        EXPECT_GT(d.rect.height, 0);
    }
    // Two 16-unit borders do not fit in 20 x 10, so they become 10 wide and 5 high. That leaves
    // the middle row and column with no extent, and pieces without extent are not emitted.
    EXPECT_EQ(small.Commands().size(), 4u) << "only the corners remain";
}

TEST_F(UIToolkitTest, GridPlacesCellsRowByRowWithAFixedColumnCount) {
    SceneObject* c = MakeCanvas();
    RectTransform* panel = MakeRect(c, "Grid", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
    auto* grid = panel->Owner().AddComponent<GridLayout>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 20});
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    // The children start at 1 x 1, so the 100 x 50 read back below can have come from the grid
    // alone.
    for (int i = 0; i < 5; ++i) MakeRect(&panel->Owner(), "Cell", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1});
    GetWorld().System<UISystem>().UpdateLayout();
    auto cell = [&](int i) { return panel->Owner().Child(size_t(i))->GetComponent<RectTransform>()->PixelRect(); };
    // The panel's top-left corner is at (160, 440). A column advances by 100 + 10 and a row by 50
    // + 20, so index 2 lies at x = 160 + 220 = 380, and index 4, row 1 and column 1, at (270,
    // 510).
    EXPECT_EQ(cell(0), (Rect{160, 440, 100, 50}));
    EXPECT_EQ(cell(2), (Rect{380, 440, 100, 50}));
    EXPECT_EQ(cell(4), (Rect{270, 510, 100, 50})) << "second row, second column";
}

TEST_F(UIToolkitTest, ScrollSnapPagesFollowDragsAndPageToggles) {
    SceneObject* root = Resources::Load<Template>("UI/Pages")->Instantiate();
    auto* snap = root->FindChild("View")->GetComponent<ScrollSnap>();
    TemplateRef page("UI/Page"), dot("UI/Dot");
    for (int i = 0; i < 3; ++i) {
        // One dot per page, in page order: the toggles are later looked up by child index, which
        // has to match the page index.
        dot.Instantiate(&snap->Pagination()->Owner());
        snap->AddPageFromTemplate(page, i);
    }
    Step();
    ASSERT_EQ(snap->PageCount(), 3);
    EXPECT_EQ(snap->CurrentPage(), 0);
    auto dotOn = [&](int i) { return snap->Pagination()->Owner().Child(size_t(i))->GetComponent<Toggle>()->IsOn(); };
    EXPECT_TRUE(dotOn(0));

    // A swipe to the left past the threshold goes to the next page.
    driver->Script().Press({500, 640}).DragTo({300, 640}, 10).Release();
    // One press, ten drag samples and one release make 12 frames. The page number changes with the
    // release, before the glide has finished.
    driver->Step(12);
    EXPECT_EQ(snap->CurrentPage(), 1);
    driver->Step(60);
    // The offset of a page is its index times the page width, here 1 x 720.
    EXPECT_FLOAT_EQ(snap->ScrollOffset(), 720) << "glides onto the page";
    EXPECT_TRUE(dotOn(1));
    EXPECT_FALSE(dotOn(0));
    EXPECT_EQ(snap->Page(1)->GetComponent<RectTransform>()->PixelRect(), (Rect{0, 0, 720, 1280}));

    // A short drag snaps back.
    driver->Script().Press({400, 640}).DragTo({350, 640}, 5).Release();
    // The 50-pixel drag uses 7 of these frames, and the rest leave time to glide back.
    driver->Step(70);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(snap->ScrollOffset(), 720);

    ASSERT_TRUE(driver->Click("Pages/Dots/Dot"));  // the first dot
    EXPECT_EQ(snap->CurrentPage(), 0);
    snap->GoToPage(7, false);
    EXPECT_EQ(snap->CurrentPage(), 2) << "clamped to the last page";
}

TEST_F(UIToolkitTest, InputFieldTakesTypingUpToItsLimitAndEndsItsEdit) {
    SceneObject* c = MakeCanvas();
    RectTransform* box = MakeRect(c, "Name", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 80});
    box->Owner().AddComponent<Image>();
    auto* label = MakeRect(&box->Owner(), "Text", {0, 0}, {1, 1}, {0, 0})->Owner().AddComponent<Text>();
    auto* field = box->Owner().AddComponent<InputField>();
    field->SetCharacterLimit(5);
    field->SetTextComponent(label);
    std::vector<std::string> ended;
    // Collects a copy of the text each time an edit ends, so both the number of events and their
    // content can be checked.
    field->EndEditEvent().AddListener([&](std::string s) { ended.push_back(s); });

    ASSERT_TRUE(driver->TypeInto("Canvas/Name", "h\xc3\xa9llo world"));
    // The accented letter takes two bytes in UTF-8, so the kept text is six bytes long. A limit
    // counted in bytes would have dropped the final letter.
    EXPECT_EQ(field->GetText(), "h\xc3\xa9llo") << "five characters, the accent kept whole";
    EXPECT_EQ(label->GetText(), field->GetText());
    EXPECT_EQ(ended, (std::vector<std::string>{"h\xc3\xa9llo"}));
    EXPECT_FALSE(field->IsFocused());

    driver->Click("Canvas/Name");
    driver->Script().PressKey(Key::Backspace).PressKey(Key::Backspace);
    driver->Step(4);  // each press is a frame down and a frame up
    EXPECT_EQ(field->GetText(), "h\xc3\xa9l");
    driver->TapAt({10, 10});  // elsewhere
    // Touching outside the field ends the edit just as submitting it does, which adds the second
    // event.
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended.back(), "h\xc3\xa9l");

    // Without a limit to hide it, a text is typed once: the Return and the
    // frames after the typing carry no text of their own.
    field->SetCharacterLimit(0);
    field->SetText("");
    ASSERT_TRUE(driver->TypeInto("Canvas/Name", "builder"));
    EXPECT_EQ(field->GetText(), "builder");
    driver->Click("Canvas/Name");
    driver->Script().Type("_kid").Hold(3).PressKey(Key::Return);
    // More frames than the queue needs, so a repeat of the text in a later frame would be caught.
    // Clicking into the field kept what was there, and typing went on at its end.
    driver->Step(8);
    EXPECT_EQ(field->GetText(), "builder_kid");
}

TEST_F(UIToolkitTest, TypedTextArrivesOnceEvenWithTheReturnQueuedBehindIt) {
    SceneObject* c = MakeCanvas();
    RectTransform* box = MakeRect(c, "Code", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 80});
    box->Owner().AddComponent<Image>();
    auto* field = box->Owner().AddComponent<InputField>();
    // No label is assigned here and no limit is set, so the field has to hold the text by itself
    // and nothing could hide a repeat.
    ASSERT_TRUE(driver->TypeInto("Canvas/Code", "AB12"));
    EXPECT_EQ(field->GetText(), "AB12") << "the samples queued after the text do not carry it again";
}

}  // namespace
}  // namespace lg::test
