// The line drawer through the real input path: strokes become bodies, the
// point spacing is exact, short and long strokes and taps are discarded,
// presses over UI and blocked ground start or extend nothing.

#include <gtest/gtest.h>

#include <memory>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/Layers.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/EdgeCollider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Template/Template.h"
#include "Engine/UI/UIDriver.h"
#include "Game/Drawing/DrawingPad.h"
#include "Game/Drawing/Line.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Drawing/StrokePoints.h"
#include "Game/Drawing/StrokeReplay.h"
#include "support/EventTally.h"
#include "support/StrokeScript.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Each test has one drawer and one scripted pointer. A test queues pointer samples on `stroke` and
// steps the world to play them, so strokes reach the drawer as input and not through direct calls.
class LinesDrawerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The bus is emptied before the drawer is made, because clearing it afterwards could drop
        // the drawer's own listeners.
        EventUtil::Clear();
        stroke = std::make_unique<StrokeScript>(GetWorld());
        drawer = StrokeScript::MakeDrawer();
        ASSERT_NE(drawer, nullptr);
    }
    void TearDown() override {
        // The script was built on the world, so it is released before the world is torn down.
        stroke.reset();
        WorldTest::TearDown();
        EventUtil::Clear();
    }
    // Plays the queued script through to its end, the release included.
    void Run() { Step(stroke->Frames()); }
    /// One frame of the pointer at a world point, held or not.
    void PointerAt(Vec2 world, bool held = true) {
        ScriptedInput::Sample sample;
        sample.held = held;
        sample.position = stroke->ToScreen(world);
        // Each call pushes one sample and runs one frame, so the pointer jumps between calls with
        // nothing sampled in between. AFastSwipeNeverJumpsAThinWall depends on that.
        stroke->Script().Push(sample);
        Step();
    }
    /// A static box on `layer` centred at `at`.
    static SceneObject* Block(Vec2 at, Vec2 size, const char* layer) {
        SceneObject* b = SceneObject::Create(layer);
        b->SetLayer(Layers::NameToLayer(layer));
        b->GetTransform().SetLocalPosition(at);
        b->AddComponent<BoxCollider2D>()->SetSize(size);
        return b;
    }
    /// Points `count` steps of `spacing` along +x from `from`.
    static std::vector<Vec2> Straight(Vec2 from, int count, float spacing) {
        std::vector<Vec2> out;
        // Each point is computed from the start and not from the one before, so rounding does not
        // add up. LengthLimitsAreInclusive needs its lengths exact.
        for (int i = 0; i < count; ++i) out.push_back(from + Vec2{spacing * float(i), 0});
        return out;
    }
    void Replay(const std::vector<Vec2>& points) {
        StrokeReplay::Queue(stroke->Script(), stroke->GetCamera(), points);
        Run();
    }
    int LivingLines() const {
        int n = 0;
        // A destroyed line that is still listed as a child is not counted, so the number is right
        // even before the next frame.
        for (size_t i = 0; i < drawer->Owner().ChildCount(); ++i) n += drawer->Owner().Child(i)->IsAlive();
        return n;
    }

    std::unique_ptr<StrokeScript> stroke;
    LinesDrawer* drawer = nullptr;
};

TEST_F(LinesDrawerTest, AKeptStrokeBecomesADynamicLineAndEndDrawCarriesIt) {
    EventTally tally({GameEventID::StartDraw, GameEventID::EndDraw});
    stroke->Draw({{-1, 0}, {1, 0}});
    Run();
    Line* line = drawer->FirstLine();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->rigidBody->IsDynamic());
    EXPECT_EQ(line->Owner().Layer(), Layers::NameToLayer("Line"));
    EXPECT_EQ(line->Owner().Tag(), "Line");
    EXPECT_FALSE(drawer->isCanDraw) << "one line per attempt";
    EXPECT_FALSE(drawer->isDrawing);
    EXPECT_EQ(tally.Count(GameEventID::StartDraw), 1);
    ASSERT_EQ(tally.Count(GameEventID::EndDraw), 1);
    EXPECT_EQ(EventArgAs<Line*>(tally.Last(GameEventID::EndDraw), nullptr), line);
    // From -1 in steps of 0.1; the pointer's resting place (1, 0) is one step
    // past the last point and never added.
    ASSERT_EQ(line->pointsCount, 20);
    // The press gives the first point at -1 and 19 steps of 0.1 follow, ending at 0.9.
    EXPECT_NEAR(line->points.front().x, -1.0f, 1e-4f);
    EXPECT_NEAR(line->points.back().x, 0.9f, 1e-4f);

    Step(30);
    EXPECT_LT(line->GetTransform().Position().y, -0.5f) << "the kept line falls";
}

TEST_F(LinesDrawerTest, ATapIsDiscardedAndDrawingStaysAllowed) {
    EventTally tally({GameEventID::StartDraw, GameEventID::EndDraw});
    stroke->Script().Tap(stroke->ToScreen({0, 0}));
    Run();
    Step();
    EXPECT_EQ(LivingLines(), 0);
    EXPECT_EQ(drawer->FirstLine(), nullptr);
    EXPECT_TRUE(drawer->isCanDraw);
    // The press alone sends StartDraw, so a listener can see a start that no EndDraw ever follows.
    EXPECT_EQ(tally.Count(GameEventID::StartDraw), 1);
    EXPECT_EQ(tally.Count(GameEventID::EndDraw), 0);
}

// GenerateSmoothPoints walks from start towards end and leaves both out. From (0, 0) to (3, 4) the
// distance is 5 and the direction (0.6, 0.8), so a step of 2.5 gives (1.5, 2). The second step
// would land on the end itself and is dropped.
TEST(StrokePointsTest, StepsOfExactlyTheSpacingNeverReachingTheEnd) {
    struct Case {
        Vec2 start, end;
        float delta;
        std::vector<Vec2> expected;
    };
    // NaN compares false with everything, so a guard written as `delta <= 0` would let it through.
    // The last two rows cover it as a spacing and as a coordinate.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {{0, 0}, {1, 0}, 0.25f, {{0.25f, 0}, {0.5f, 0}, {0.75f, 0}}},
        {{0, 0}, {0, -0.6f}, 0.25f, {{0, -0.25f}, {0, -0.5f}}},
        {{0, 0}, {0.25f, 0}, 0.25f, {}},  // exactly one step away: nothing
        {{0, 0}, {0.1f, 0}, 0.25f, {}},
        {{1, 1}, {1, 1}, 0.25f, {}},
        {{0, 0}, {3, 4}, 2.5f, {{1.5f, 2}}},
        {{0, 0}, {1, 0}, 0.0f, {}},  // no spacing: refused, no endless walk
        {{0, 0}, {1, 0}, -0.1f, {}},
        {{0, 0}, {1, 0}, nan, {}},
        {{0, 0}, {nan, 0}, 0.1f, {}},
    };
    for (const Case& c : cases) {
        std::vector<Vec2> got;
        GenerateSmoothPoints(c.start, c.end, c.delta, got);
        // The sizes are asserted first because the loop below indexes both lists by the same i.
        ASSERT_EQ(got.size(), c.expected.size()) << c.end.x << "," << c.end.y << " by " << c.delta;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-6f);
            EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-6f);
        }
    }
    // A long diagonal stroke stays exactly one spacing per point.
    std::vector<Vec2> got;
    // The ends are sqrt(181), about 13.45, apart, so roughly 134 points are expected. Each is
    // measured from the one before it, starting with the start point, so an error that built up
    // along the way would show.
    GenerateSmoothPoints({-5, -5}, {5, 4}, 0.1f, got);
    ASSERT_GT(got.size(), 100u);
    Vec2 last{-5, -5};
    for (Vec2 p : got) {
        EXPECT_NEAR(Vec2::Distance(last, p), 0.1f, 1e-5f);
        last = p;
    }
}

TEST_F(LinesDrawerTest, ThePointerAddsPointsOneSpacingApartAndNeverItsOwnPlace) {
    drawer->linePointsMinDistance = 0.25f;
    stroke->Script().Press(stroke->ToScreen({0, 0}));
    Step();
    Line* line = drawer->currentLine.Get();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->pointsCount, 1);
    EXPECT_FALSE(line->rigidBody->IsDynamic()) << "kinematic while drawn";
    PointerAt({1, 0});
    // One point from the press, then 0.25, 0.5 and 0.75. The pointer's own place at 1 is exactly
    // one spacing past the last of them and is left out.
    ASSERT_EQ(line->pointsCount, 4);
    for (int i = 1; i < 4; ++i) {
        EXPECT_NEAR(line->points[size_t(i)].x, 0.25f * float(i), 1e-4f);
        EXPECT_NEAR(line->points[size_t(i)].y, 0.0f, 1e-4f);
    }
    // The gap to the last point stays at exactly one spacing, and it has to be more than that to
    // add a point.
    PointerAt({1, 0});
    PointerAt({1, 0});
    EXPECT_EQ(line->pointsCount, 4) << "a resting pointer adds nothing";
    // Each point is a circle of half the width on the line object, and the
    // renderer and edge follow the points.
    std::vector<CircleCollider2D*> circles;
    line->Owner().GetComponents(circles);
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_FLOAT_EQ(circles[3]->Radius(), drawer->lineWidth * 0.5f);
    EXPECT_NEAR(circles[3]->Offset().x, 0.75f, 1e-4f);
    EXPECT_EQ(line->lineRenderer->PositionCount(), 4);
    EXPECT_NEAR(line->GetLastPoint().x, 0.75f, 1e-4f);
    EXPECT_EQ(line->edgeCollider->Points().size(), 4u);
    EXPECT_FLOAT_EQ(line->lineRenderer->StartWidth(), drawer->lineWidth);
}

TEST_F(LinesDrawerTest, ASpacingNotAboveZeroIsReplacedByTheDefault) {
    for (float bad : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN()}) {
        // Clear removes the line kept in the previous round, and Init allows drawing again, which
        // a kept line switches off. Without both, only the first value would get a stroke.
        drawer->Clear();
        drawer->Init();
        drawer->linePointsMinDistance = bad;
        stroke->Draw({{-1, 0}, {1, 0}});
        Run();
        // The default is written back into the field and not just used for this stroke. The 20
        // points below are what the same stroke gives at a spacing of 0.1.
        EXPECT_FLOAT_EQ(drawer->linePointsMinDistance, LinesDrawer::kDefaultPointsMinDistance) << bad;
        Line* line = drawer->FirstLine();
        ASSERT_NE(line, nullptr) << bad;
        EXPECT_EQ(line->pointsCount, 20) << bad;
    }
}

TEST_F(LinesDrawerTest, LengthLimitsAreInclusive) {
    // With spacing 0.5 from (-2, 1), every point and every length is exact in
    // binary: n points make a line of exactly (n - 1) / 2, so a limit equal
    // to it tells an inclusive test from a strict one. Within the drawer's
    // tolerance a length counts as on the limit; past it, it does not.
    constexpr float kTol = LinesDrawer::kLengthTolerance;
    struct Case {
        const char* what;
        float minLength, maxLength;
        int points;
        bool kept;
    };
    // At a spacing of 0.5, 4 points measure 1.5, 5 measure 2.0, 7 measure 3.0 and 8 measure 3.5. A
    // single point has length 0 and would meet a minimum of 0, so its row shows a separate rule: a
    // line needs at least two points.
    const std::vector<Case> cases = {
        {"exactly the minimum", 2.0f, 15, 5, true},
        {"a step below the minimum", 2.0f, 15, 4, false},
        {"within the tolerance below the minimum", 2.0f + kTol / 2, 15, 5, true},
        {"past the tolerance below the minimum", 2.0f + kTol * 4, 15, 5, false},
        {"exactly the maximum", 0.5f, 3.0f, 7, true},
        {"a step above the maximum", 0.5f, 3.0f, 8, false},
        {"within the tolerance above the maximum", 0.5f, 3.0f - kTol / 2, 7, true},
        {"past the tolerance above the maximum", 0.5f, 3.0f - kTol * 4, 7, false},
        {"one point is never a line", 0.0f, 15, 1, false},
        {"two points", 0.0f, 15, 2, true},
    };
    for (const Case& c : cases) {
        drawer->Clear();
        drawer->Init();
        // The settings are written after Init, so nothing it does can undo them.
        drawer->linePointsMinDistance = 0.5f;
        drawer->MinLength = c.minLength;
        drawer->MaxLength = c.maxLength;
        // A new tally for each row starts the count at zero, so an earlier row's EndDraw is not
        // counted again.
        EventTally tally({GameEventID::EndDraw});
        Replay(Straight({-2, 1}, c.points, 0.5f));
        Step();
        EXPECT_EQ(tally.Count(GameEventID::EndDraw), c.kept ? 1 : 0) << c.what;
        EXPECT_EQ(LivingLines(), c.kept ? 1 : 0) << c.what;
        EXPECT_EQ(drawer->isCanDraw, !c.kept) << c.what << ": a discarded stroke leaves drawing allowed";
        // FirstLine is null for a discarded stroke, so the points and length are checked only on
        // the rows that keep a line.
        if (Line* line = drawer->FirstLine()) {
            EXPECT_EQ(line->pointsCount, c.points) << c.what;
            EXPECT_EQ(line->Length(), 0.5f * float(c.points - 1)) << c.what << ": the length is exact";
        }
    }
}

TEST_F(LinesDrawerTest, BlockedGroundStartsNothingAndStopsAGrowingLine) {
    Block({0, 0}, {2, 2}, "Ground");
    // The ground covers x from -1 to 1 and the wall from 2.75 to 3.25, which leaves the stretch
    // from 1 to 2.75 free to draw on.
    Block({3, 0}, {0.5f, 4}, "Not2Draw");
    // Begun over the ground: no point until the pointer leaves it.
    stroke->Script().Press(stroke->ToScreen({0, 0}));
    Step();
    Line* line = drawer->currentLine.Get();
    // The line object exists from the press on, even though it has no point yet.
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->pointsCount, 0);
    PointerAt({0.5f, 0});
    EXPECT_EQ(line->pointsCount, 0);
    PointerAt({1.5f, 0});
    ASSERT_EQ(line->pointsCount, 1) << "the first point where the ground ends";
    EXPECT_NEAR(line->points[0].x, 1.5f, 1e-4f);
    // On towards the wall of the blocked layer: growth stops for good there.
    for (float x = 1.6f; x < 5.0f; x += 0.05f) PointerAt({x, 0});
    const int stopped = line->pointsCount;
    EXPECT_GT(stopped, 5);
    EXPECT_LT(line->points.back().x, 3.0f - 0.25f);
    // The pointer is over free ground again, but canExtend stays off until the stroke ends. That
    // differs from the start of a stroke, where leaving the ground lets the first point through.
    PointerAt({5, 1});
    PointerAt({5, 3});
    PointerAt({2, 3});
    EXPECT_EQ(line->pointsCount, stopped) << "the rest of the drag adds nothing";
    EXPECT_FALSE(drawer->canExtend);
    stroke->Script().Release();
    Step();
    EXPECT_EQ(drawer->FirstLine(), line) << "what was drawn before the block is kept";
}

TEST_F(LinesDrawerTest, AFastSwipeNeverJumpsAThinWall) {
    // The wall is 0.2 thick, with faces at x = -0.1 and 0.1. The pointer is sampled at -1 and then
    // at 1, never on the wall, so the block is found only if the way between the samples is
    // tested.
    Block({0, 0}, {0.2f, 4}, "Wall");
    stroke->Script().Press(stroke->ToScreen({-1, 0}));
    Step();
    PointerAt({1, 0});  // past the wall in one frame
    Line* line = drawer->currentLine.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(drawer->canExtend);
    EXPECT_LT(line->points.back().x, -0.1f);
    PointerAt({2, 0});
    EXPECT_LT(line->points.back().x, -0.1f);
}

TEST_F(LinesDrawerTest, APressOnAButtonStartsNoStroke) {
    auto panel = Resources::Load<Template>("Drawing/ButtonPanel");
    ASSERT_TRUE(panel);
    ASSERT_NE(panel->Instantiate(nullptr), nullptr);
    Step();
    UIDriver ui(GetWorld());
    auto button = ui.CenterOf("ButtonPanel/Pause");
    ASSERT_TRUE(button.has_value());
    EventTally tally({GameEventID::StartDraw, GameEventID::EndDraw});
    // A drag that starts on the button and runs over the level.
    stroke->Script().Press(*button).DragTo(stroke->ToScreen({2, 2}), 20).Release();
    Run();
    Step();
    EXPECT_EQ(tally.Count(GameEventID::StartDraw), 0);
    EXPECT_EQ(LivingLines(), 0);
    EXPECT_TRUE(drawer->isCanDraw);
    // Beside the button the same drag draws.
    stroke->Draw({{-2, -5}, {2, 2}}, 20);
    Run();
    EXPECT_EQ(tally.Count(GameEventID::EndDraw), 1);
}

TEST_F(LinesDrawerTest, AFingerDrawsLikeTheMouse) {
    stroke->Script().SetTouchMode(true);
    stroke->Draw({{-1, 0}, {1, 0}});
    Run();
    Line* line = drawer->FirstLine();
    ASSERT_NE(line, nullptr);
    // The same count as a mouse stroke between these two points.
    EXPECT_EQ(line->pointsCount, 20);
}

TEST_F(LinesDrawerTest, TheRewardModuleAbandonsAStrokeAndGivesDrawingBackOnlyWithoutAKeptLine) {
    // Opened while drawing: the unfinished stroke goes, nothing is left for
    // lookups of the drawer's first child.
    stroke->Script().Press(stroke->ToScreen({-1, 0})).DragTo(stroke->ToScreen({1, 0}), 5);
    // Stops while the pointer is still held, so there is an unfinished stroke to abandon.
    Step(6);
    ASSERT_NE(drawer->currentLine.Get(), nullptr);
    EventUtil::SendMessage(GameEventID::EnterMMO, EventArg(true));
    EXPECT_FALSE(drawer->isCanDraw);
    EXPECT_FALSE(drawer->isDrawing);
    EXPECT_EQ(drawer->currentLine.Get(), nullptr);
    EXPECT_EQ(drawer->FirstLine(), nullptr);
    EXPECT_EQ(LivingLines(), 0);
    // The pointer is still down when the module opens. The release is played before the module
    // closes, so the old press can't carry on once drawing is back.
    stroke->Script().Release();
    Step();
    EventUtil::SendMessage(GameEventID::EnterMMO, EventArg(false));
    EXPECT_TRUE(drawer->isCanDraw) << "no line kept yet: drawing is back";

    // Once a line is kept, closing the module does not allow a second one.
    stroke->Draw({{-1, 0}, {1, 0}});
    Run();
    ASSERT_NE(drawer->FirstLine(), nullptr);
    EventUtil::SendMessage(GameEventID::EnterMMO, EventArg(true));
    EventUtil::SendMessage(GameEventID::EnterMMO, EventArg(false));
    EXPECT_FALSE(drawer->isCanDraw);
    EXPECT_EQ(LivingLines(), 1) << "the kept line stays";
    // A payload that is no switch changes nothing.
    EventUtil::SendMessage(GameEventID::EnterMMO, EventArg(std::string("yes")));
    EXPECT_FALSE(drawer->isCanDraw);
    // The next attempt starts afresh.
    drawer->Clear();
    EXPECT_EQ(drawer->FirstLine(), nullptr);
    drawer->isCanDraw = true;
    // With the kept line cleared, closing the module gives drawing back. The choice depends on
    // whether a line is there now, not on there having been one.
    EventUtil::SendMessage(GameEventID::EnterMMO, EventArg(true));
    EventUtil::SendMessage(GameEventID::EnterMMO, EventArg(false));
    EXPECT_TRUE(drawer->isCanDraw);
}

TEST_F(LinesDrawerTest, LinePhysicsCanBeSwitchedByEvent) {
    stroke->Draw({{-1, 0}, {1, 0}});
    Run();
    Line* line = drawer->FirstLine();
    ASSERT_NE(line, nullptr);
    EventUtil::SendMessage(GameEventID::SetLinePhysicsState, EventArg(false));
    EXPECT_TRUE(line->rigidBody->IsKinematic());
    const Vec2 held = line->GetTransform().Position();
    // A kinematic body ignores gravity but still moves by its velocity, so these frames would also
    // show any falling speed left from before the switch.
    Step(20);
    EXPECT_NEAR(line->GetTransform().Position().y, held.y, 1e-4f);
    EventUtil::SendMessage(GameEventID::SetLinePhysicsState, EventArg(true));
    EXPECT_TRUE(line->rigidBody->IsDynamic());
}

TEST_F(LinesDrawerTest, LinesNeverOutliveTheirScene) {
    // A drawer kept across scenes still loses its lines with the level's scene.
    GetWorld().KeepAcrossScenes(&drawer->Owner());
    stroke->Draw({{-1, 0}, {1, 0}});
    Run();
    ASSERT_NE(drawer->FirstLine(), nullptr);
    GetWorld().LoadScene("Empty");
    Step();
    EXPECT_EQ(drawer->FirstLine(), nullptr);
    EXPECT_EQ(LivingLines(), 0);
    EXPECT_FALSE(drawer->isCanDraw) << "until the next level initialises it";
}

TEST_F(LinesDrawerTest, AReplayedStrokeRebuildsTheSameLine) {
    // A bent stroke with a loop, drawn by hand-like drags.
    stroke->Draw({{-2, -1}, {0, 1.5f}, {2, -1}, {1, -2}, {-0.5f, 0.5f}, {2.5f, 2}}, 7);
    Run();
    Line* drawn = drawer->FirstLine();
    ASSERT_NE(drawn, nullptr);
    // This is a copy, because the line and its points are gone after the Clear below.
    const std::vector<Vec2> recorded = drawn->points;
    const float drawnLength = drawn->Length();
    ASSERT_GT(recorded.size(), 60u);

    drawer->Clear();
    drawer->Init();
    Step();
    EXPECT_EQ(StrokeReplay::Queue(stroke->Script(), stroke->GetCamera(), recorded),
              StrokeReplay::FrameCount(recorded));
    Run();
    Line* replayed = drawer->FirstLine();
    ASSERT_NE(replayed, nullptr);
    ASSERT_EQ(replayed->points.size(), recorded.size());
    for (size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_NEAR(replayed->points[i].x, recorded[i].x, 1e-4f) << i;
        EXPECT_NEAR(replayed->points[i].y, recorded[i].y, 1e-4f) << i;
    }
    // The tolerance is wider than for single points because the length sums the small errors of
    // more than 60 segments.
    EXPECT_NEAR(replayed->Length(), drawnLength, 1e-3f);
}

TEST_F(LinesDrawerTest, ADrawingPadShrinksTheLineOntoItsOrigin) {
    auto padTemplate = Resources::Load<Template>("Drawing/Pad");
    ASSERT_TRUE(padTemplate);
    SceneObject* pad = padTemplate->Instantiate(nullptr);
    ASSERT_NE(pad, nullptr);
    Step();
    SceneObject* placeholder = pad->FindChild(DrawingPad::kPlaceholderName);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->ActiveSelf()) << "shown until a line comes";

    // Leftmost point (-2, 1), the line running right and up to (0, 2).
    std::vector<Vec2> points;
    for (int i = 0; i <= 20; ++i) points.push_back(Vec2{-2, 1} + Vec2{0.1f * float(i), 0});
    // Starts at 1 so that the corner (0, 1), the last point of the row above, is not repeated.
    // That makes 21 + 10 = 31 points.
    for (int i = 1; i <= 10; ++i) points.push_back(Vec2{0, 1} + Vec2{0, 0.1f * float(i)});
    Replay(points);
    Step(10);

    SceneObject* holder = pad->FindChild(DrawingPad::kHolderName);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->ChildCount(), 1u);
    Line* line = holder->Child(0)->GetComponent<Line>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Owner().GetComponent<Rigidbody2D>(), nullptr) << "the body is gone";
    std::vector<Collider2D*> colliders;
    line->Owner().GetComponents(colliders);
    ASSERT_FALSE(colliders.empty());
    // The colliders stay on the line but only as triggers, so they report contacts without pushing
    // anything.
    for (Collider2D* c : colliders) EXPECT_TRUE(c->IsTrigger());
    EXPECT_FALSE(placeholder->ActiveSelf());

    const std::vector<Vec2> world = line->lineRenderer->WorldPositions();
    ASSERT_EQ(world.size(), points.size());
    // The leftmost point lands on the pad's origin at (3, -2), and the rest is scaled by 0.3
    // around it. The last point is (2, 1) away from the first, so it ends at (3.6, -1.7).
    EXPECT_NEAR(world.front().x, 3.0f, 1e-4f);
    EXPECT_NEAR(world.front().y, -2.0f, 1e-4f);
    EXPECT_NEAR(world.back().x, 3.0f + 0.3f * 2.0f, 1e-3f);
    EXPECT_NEAR(world.back().y, -2.0f + 0.3f * 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(line->lineRenderer->StartWidth(), 0.3f * drawer->lineWidth);
    // The line takes the pad's gradient in place of the one it was drawn with, compared here at
    // its middle.
    EXPECT_EQ(line->lineRenderer->ColorGradient().Evaluate(0.5f), pad->GetComponent<DrawingPad>()->lineColor.Evaluate(0.5f));
}

}  // namespace
}  // namespace lg::test
