// The designer and developer tools: the brush builds a body from box
// segments, the three range tests and their debug meshes, the screen probe.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/ShapeRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/DevTools/ObjectBrush.h"
#include "Game/DevTools/RangeDetect.h"
#include "Game/DevTools/Test.h"
#include "Game/Drawing/StrokeReplay.h"
#include "Game/Kit/KitWorld.h"

namespace lg::test {
namespace {

// Drives the tools in a small world: the brush through scripted pointer input that Step plays
// frame by frame, the range tests through bare transforms, and the screen probe through a scripted
// key and the log.
class DevToolsTest : public KitWorldTest {
protected:
    void SetUp() override {
        KitWorldTest::SetUp();
        // The size is half the view height, so 12.8 units fill the 1280 pixel window: 100 pixels a
        // unit.
        mCamera->SetOrthographicSize(6.4f);
    }
    // Every call creates another object, and the returned reference belongs to it. The probes are
    // left in the scene, so references from earlier calls stay usable through the test.
    Transform& At(Vec2 p, float rotation = 0) {
        SceneObject* o = SceneObject::Create("Probe");
        o->GetTransform().SetPosition(p);
        o->GetTransform().SetRotation(rotation);
        return o->GetTransform();
    }
    // Gives the first root of that name, or null. A later stroke with the same name is not found
    // this way, which is why the brush test counts the roots itself.
    SceneObject* FindRoot(const std::string& name) {
        for (size_t i = 0; i < GetWorld().ActiveScene().RootCount(); ++i)
            if (GetWorld().ActiveScene().Root(i)->Name() == name) return GetWorld().ActiveScene().Root(i);
        return nullptr;
    }
};

TEST_F(DevToolsTest, TheBrushPaintsSegmentsAndReleasesABody) {
    SceneObject::Create("Brush")->AddComponent<ObjectBrush>()->width = 0.2f;
    // The calls below only queue input. Press takes one frame, each drag one and the hold two,
    // which is the Step(5) that plays them.
    auto input = StrokeReplay::ScriptFor(GetWorld());
    input->Press(mCamera->WorldToScreenPoint({0, 0}));
    input->DragTo(mCamera->WorldToScreenPoint({1, 0}), 1);
    input->Hold(2);  // resting: nothing added
    input->DragTo(mCamera->WorldToScreenPoint({1, 1}), 1);
    Step(5);
    SceneObject* stroke = FindRoot(ObjectBrush::kStrokeName);
    ASSERT_TRUE(stroke);
    ASSERT_EQ(stroke->ChildCount(), 2u) << "one box per segment";
    EXPECT_EQ(stroke->GetComponent<LineRenderer>()->PositionCount(), 3);
    EXPECT_FALSE(stroke->GetComponent<Rigidbody2D>()) << "no body while painting";
    // The first segment runs from (0, 0) to (1, 0): its box sits at the middle, x = 0.5, is 1 long
    // and as thick as the brush width. The second runs straight up from (1, 0) and is therefore
    // turned by 90 degrees.
    Transform& first = stroke->Child(0)->GetTransform();
    EXPECT_NEAR(first.Position().x, 0.5f, 0.02f);
    EXPECT_NEAR(stroke->Child(1)->GetTransform().LocalRotation(), 90.0f, 1.0f) << "turned along the segment";
    Vec2 size = stroke->Child(0)->GetComponent<BoxCollider2D>()->Size();
    EXPECT_NEAR(size.x, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(size.y, 0.2f);

    input->Release();
    Step(2);
    EXPECT_TRUE(stroke->GetComponent<Rigidbody2D>()) << "released: a body";

    // A tap paints no segment and makes no body.
    input->Tap(mCamera->WorldToScreenPoint({-2, 2}));
    Step(3);
    // Both strokes bear the same name, so all living roots are counted. The tap leaves a second
    // stroke object, but only the dragged one has a body.
    int bodies = 0, strokes = 0;
    for (size_t i = 0; i < GetWorld().ActiveScene().RootCount(); ++i) {
        SceneObject* root = GetWorld().ActiveScene().Root(i);
        if (root->Name() != ObjectBrush::kStrokeName || !root->IsAlive()) continue;
        ++strokes;
        bodies += root->GetComponent<Rigidbody2D>() != nullptr;
    }
    EXPECT_EQ(strokes, 2);
    EXPECT_EQ(bodies, 1);
}

TEST_F(DevToolsTest, RangeTestsAnswerForTheirShapes) {
    // The attacker at the origin facing up (+y), its right along +x.
    Transform& me = At({0, 0});
    struct Case {
        Vec2 target;
        bool circle, rect, sector;  // radius 2; ahead 3 and 0.5 aside; 60 degrees, radius 2
    };
    // The borders differ per shape. The circle includes its radius, the sector does not; the
    // rectangle includes its far edge but not its sides. Target (0.5, 1) lies about 26.6 degrees
    // off and 1.12 away, inside the 30 degrees to either side that a 60 degree sector allows.
    // Target (1, 1) is near enough at 1.41, but 45 degrees off.
    const Case cases[] = {
        {{0, 1}, true, true, true},        // straight ahead
        {{0, 2}, true, true, false},       // on the circle, outside the open sector radius
        {{0, 3}, false, true, false},      // the rectangle's far edge counts
        {{0, 3.1f}, false, false, false},  // beyond it
        {{0.5f, 1}, true, false, true},    // on the rectangle's side edge: outside; within 30 degrees
        {{1, 1}, true, false, false},      // 45 degrees off
        {{0, -1}, true, false, false},     // behind
        {{0, 0}, true, false, true},       // on the attacker
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.target.x << ", " << c.target.y);
        Transform& target = At(c.target);
        // The target is passed first here and second in the two calls below. Distance is the same
        // both ways, but the rectangle and the sector depend on which of the two is facing.
        EXPECT_EQ(CircleDetect::CircleAttack(target, me, 2), c.circle);
        EXPECT_EQ(RectangDetect::RectAttackJubge(me, target, 3, 0.5f), c.rect);
        EXPECT_EQ(SectorDetect::UmbrellaAttact(me, target, 60, 2), c.sector);
    }
    // Turned a quarter to the left, ahead is -x.
    Transform& turned = At({0, 0}, 90);
    // In the turned frame (-2, 0) lies 2 ahead and 0 aside, so it is hit. (0, 1) lies 0 ahead and
    // 1 aside, outside the half width of 0.5.
    EXPECT_TRUE(RectangDetect::RectAttackJubge(turned, At({-2, 0}), 3, 0.5f));
    EXPECT_FALSE(RectangDetect::RectAttackJubge(turned, At({0, 1}), 3, 0.5f));
}

TEST_F(DevToolsTest, DebugMeshesAreMadeOnceAndGoWhenAsked) {
    SceneObject* holder = SceneObject::Create("Ranges");
    auto* circle = holder->AddComponent<CircleDetect>();
    auto* sector = holder->AddComponent<SectorDetect>();
    auto* rect = holder->AddComponent<RectangDetect>();
    Transform& t = holder->GetTransform();

    // Centre (1, 1) and radius 2 put the point straight ahead at (1, 3), which is the 3.0 expected
    // below.
    circle->ToDrawCircleSolid(t, {1, 1, 0}, 2);
    ASSERT_TRUE(circle->mr);
    EXPECT_EQ(circle->mr->mPoints.size(), 100u);
    EXPECT_NEAR(circle->mr->mPoints.front().y, 3.0f, 1e-4f) << "the first point lies ahead";
    EXPECT_FLOAT_EQ(circle->mr->GetColor().a, 0.5f);
    SceneObject* mesh = circle->go.Get();
    // Another centre and radius must reshape the existing mesh object; a new one per call would
    // pile up when drawing every frame.
    circle->ToDrawCircleSolid(t, {0, 0, 0}, 1);
    EXPECT_EQ(circle->go.Get(), mesh) << "made once per component";

    sector->ToDrawSectorSolid(t, {0, 0, 0}, 90, 1);
    ASSERT_EQ(sector->mr->mPoints.size(), 101u) << "the centre and 100 points";
    EXPECT_EQ(sector->mr->mPoints.front(), (Vec2{0, 0}));
    rect->ToDrawRectangleSolid(t, {0, 0, 0}, 2, 0.5f);
    ASSERT_EQ(rect->mr->mPoints.size(), 4u);
    // Corner 2 is the far right one: 0.5 aside and 2 ahead. The width argument is thus measured
    // from the middle to one side, while the length is the full one.
    EXPECT_NEAR(rect->mr->mPoints[2].x, 0.5f, 1e-5f);
    EXPECT_NEAR(rect->mr->mPoints[2].y, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(rect->mr->GetColor().a, 1.0f);

    // The handle empties and the object reads as dead straight after the call, with no Step in
    // between.
    circle->OnDestoy();
    EXPECT_FALSE(circle->go);
    EXPECT_FALSE(mesh->IsAlive());
    EXPECT_TRUE(sector->go) << "each component has its own mesh";
}

TEST_F(DevToolsTest, TheScreenProbeLogsCornersOnTheSpaceKey) {
    // The full name is needed because inside a fixture plain Test means the googletest base class.
    // The point keeps its x and has its y counted from the other edge of the 1280 high window: 200
    // becomes 1080.
    EXPECT_EQ(::lg::Test::ScreenToGUIPoint({10, 200}), (Vec2{10, 1280 - 200}));
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    SceneObject* box = SceneObject::Create("Box", canvas);
    auto* rt = box->AddComponent<RectTransform>();
    rt->SetSizeDelta({200, 100});
    rt->SetAnchoredPosition({50, 0});
    box->AddComponent<::lg::Test>();
    Step();
    Rect r = ::lg::Test::GetScreenCoordinates(*rt);
    EXPECT_NEAR(r.x, 50, 0.01f);
    EXPECT_NEAR(r.width, 200, 0.01f);
    EXPECT_NEAR(r.height, 100, 0.01f);

    LogCapture log;
    StrokeReplay::ScriptFor(GetWorld())->PressKey(Key::Space);
    Step(2);
    // The canvas middle is (360, 640), so the box centre lies at (410, 640). Half of 200 by 100 to
    // each side gives 310 to 510 across and 590 to 690 down.
    EXPECT_TRUE(log.Contains("'Box' top-left (310, 590), bottom-right (510, 690)"));
    EXPECT_TRUE(log.Contains("Test: pointer at"));
}

}  // namespace
}  // namespace lg::test
