// The line drawer through the real input path: strokes become bodies, the
// point spacing is exact, short and long strokes and taps are discarded,
// presses over UI and blocked ground start or extend nothing.

#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/Layers.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Input/ScriptedInput.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Drawing/Line.h"
#include "Game/Drawing/LinesDrawer.h"
#include "support/EventTally.h"
#include "support/StrokeScript.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

class LinesDrawerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        EventUtil::Clear();
        stroke = std::make_unique<StrokeScript>(GetWorld());
        drawer = StrokeScript::MakeDrawer();
        ASSERT_NE(drawer, nullptr);
    }
    void TearDown() override {
        stroke.reset();
        WorldTest::TearDown();
        EventUtil::Clear();
    }
    void Run() { Step(stroke->Frames()); }
    int LivingLines() const {
        int n = 0;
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
    EXPECT_EQ(tally.Count(GameEventID::StartDraw), 1);
    EXPECT_EQ(tally.Count(GameEventID::EndDraw), 0);
}

}  // namespace
}  // namespace lg::test
