// The props that wait for the line, in one small level: nothing moves or
// changes while the player draws; everything wakes on the finished line,
// once; and a level destroyed while their timers run (a quick replay) hears
// nothing more from them.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Framework/Timer/Timer.h"
#include "Game/Props/Common/Animator.h"
#include "Game/Props/PropsKit.h"
#include "Game/Props/Waking/AnimatorPlay.h"
#include "Game/Props/Waking/AwaitDoSomething.h"
#include "Game/Props/Waking/AwaitStartByRigidbody.h"

namespace lg::test {
namespace {

// Both helpers dereference what they look up, so the path must exist in the placed level and, for
// the plank, carry a Collider2D.
class WakingPropsTest : public PropsTest {
protected:
    Vec2 At(const std::string& path) { return Find(path)->GetTransform().Position(); }
    bool PlankIsTrigger() { return Get<Collider2D>("Props/Plank")->IsTrigger(); }
};

TEST_F(WakingPropsTest, NothingWakesWhileThePlayerDraws) {
    Place("WakingProps");
    // Strokes begin (and a discarded one ends) without the line being kept.
    EventUtil::SendMessage(GameEventID::StartDraw);
    // 120 frames are two seconds, four times the 0.5 s delays the other tests measure, so a timer
    // wrongly started by StartDraw would have run out by now.
    Step(120);
    EXPECT_NEAR(At("Props/HeldRock").y, 3.0f, 1e-4f) << "the held rock hangs in the air";
    EXPECT_TRUE(Get<Rigidbody2D>("Props/HeldRock")->IsKinematic());
    EXPECT_FALSE(Find("Props/ShowOnLine/Thing")->ActiveSelf()) << "IsActive true: hidden while drawing";
    EXPECT_TRUE(Find("Props/HideOnLine/Thing")->ActiveSelf()) << "IsActive false: shown while drawing";
    EXPECT_EQ(Find("Props/NoDraw")->Layer(), 0);
    EXPECT_NEAR(At("Props/Pushed").x, -10.0f, 0.01f);
    EXPECT_NEAR(At("Props/Plank").x, -2.0f, 1e-4f);
    EXPECT_TRUE(PlankIsTrigger());
}

TEST_F(WakingPropsTest, TheFinishedLineWakesEachPropItsWay) {
    Place("WakingProps");
    Step(10);
    FinishLine();
    // No frame runs between the event and these checks: the props must react inside SendMessage
    // itself, and the plank's animator must already report its new state.
    EXPECT_TRUE(Get<Rigidbody2D>("Props/HeldRock")->IsDynamic());
    EXPECT_TRUE(Find("Props/ShowOnLine/Thing")->ActiveSelf());
    EXPECT_FALSE(Find("Props/HideOnLine/Thing")->ActiveSelf());
    EXPECT_EQ(Find("Props/NoDraw")->Layer(), 9) << "moved to Not2Draw";
    EXPECT_EQ(Get<Animator>("Props/Plank")->Current(), "Slide");
    Step(60);
    EXPECT_LT(At("Props/HeldRock").y, 1.0f) << "the held rock fell as soon as the line was kept";

    // A second line (the drawer never sends one, but a stray event must not replay anything).
    Find("Props/ShowOnLine/Thing")->SetActive(false);
    // The object was hidden by hand just above, so a second wake would show it again and fail the
    // next check.
    FinishLine();
    EXPECT_FALSE(Find("Props/ShowOnLine/Thing")->ActiveSelf()) << "each prop wakes once";
}

TEST_F(WakingPropsTest, TheDelayedPushComesAfterItsTimeUnlessStopped) {
    Place("WakingProps");
    FinishLine();
    // 25 frames are about 0.417 s. The position has not changed yet, and IsScheduled tells a push
    // that is still pending from one that was never set up.
    Step(25);  // under 0.5 s
    EXPECT_NEAR(At("Props/Pushed").x, -10.0f, 0.01f);
    EXPECT_TRUE(Get<AwaitDoSomething>("Props/Pushed")->IsScheduled());
    // Now 55 frames, about 0.917 s after the line, so the push has had roughly 0.4 s to move the
    // body more than 0.5 to the right.
    Step(30);
    EXPECT_GT(At("Props/Pushed").x, -9.5f) << "pushed to the right";
    EXPECT_NEAR(At("Props/Stopped").x, 10.0f, 0.01f) << "isStop: no push";
}

TEST_F(WakingPropsTest, ThePlankKeepsItsCollidersTriggersUntilDelayTimeAfterTheLineAndCatchesTheRock) {
    Place("WakingProps");
    FinishLine();
    // The two steps bracket the delay: 29 frames are about 0.483 s and 32 are about 0.533 s, so
    // the colliders must turn solid between them.
    Step(29);
    EXPECT_TRUE(PlankIsTrigger()) << "still sliding";
    Step(3);
    EXPECT_FALSE(PlankIsTrigger()) << "solid 0.5 s after the line";
    EXPECT_NEAR(At("Props/Plank").x, 0.0f, 1e-3f) << "slid 2 to the right";
    Step(90);
    EXPECT_NEAR(At("Props/Faller").y, 2.0f + 0.155f + 0.4f, 0.05f) << "the rock rests on the plank";

    // The bound operation turns them back on demand.
    Get<AnimatorPlay>("Props/Plank")->ColliderTriggerActive(true);
    EXPECT_TRUE(PlankIsTrigger());
}

TEST_F(WakingPropsTest, AQuickReplayHearsNothingFromTheDestroyedLevel) {
    Place("WakingProps");
    FinishLine();
    Step(10);  // timers, delayed calls and tweens are running
    // Ten frames are about 0.167 s, so the 0.5 s delays are still pending when the level goes.
    Destroy(mLevel);
    Step();
    for (const auto& timer : Timer::Pool()) EXPECT_TRUE(timer->disposed()) << "timer " << timer->id() << " outlived its prop";
    Place("WakingProps");  // the next attempt
    // The new level gets no EndDraw, so it must still be in its drawing state after two seconds. A
    // leftover timer from the old level would have fired well within that time and shown up as a
    // solid or moved plank.
    Step(120);
    EXPECT_TRUE(PlankIsTrigger()) << "the old plank's timer did not reach the new level";
    EXPECT_NEAR(At("Props/Plank").x, -2.0f, 1e-4f);
    EXPECT_NEAR(At("Props/Pushed").x, -10.0f, 0.01f);
}

TEST_F(WakingPropsTest, PropsMissingWhatTheyActOnAreReportedAndStayInert) {
    struct Case {
        const char* name;
        const char* text;
        const char* says;
    };
    // Each template holds one object with a single waking component and nothing for it to act on.
    const Case cases[] = {
        {"switch without its object", R"({"name": "S", "components": [{"type": "AwaitStartByComponent"}]})",
         "no object to switch"},
        {"frozen body without a body", R"({"name": "B", "components": [{"type": "AwaitStartByRigidbody"}]})",
         "no rigid body"},
        {"animation without an animator", R"({"name": "A", "components": [{"type": "AnimatorPlay"}]})",
         "no Animator"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps an error logged by an earlier case from satisfying
        // this one.
        LogCapture log;
        std::string error;
        auto t = Template::Parse("Inline", c.text, error);
        ASSERT_NE(t, nullptr) << c.name << ": " << error;
        SceneObject* o = t->Instantiate(nullptr);
        ASSERT_NE(o, nullptr) << c.name;
        // The error is expected from instantiation alone, before any line is finished.
        EXPECT_TRUE(log.Contains(c.says, LogLevel::Error)) << c.name;
        EXPECT_TRUE(log.Contains("(level 1)", LogLevel::Error)) << c.name << ": names the level";
        // Waking the incomplete prop and running 40 frames, about 0.667 s, takes it past a 0.5 s
        // delay, so a late use of the absent part would show here.
        FinishLine();
        Step(40);
        Destroy(o);
    }
}

}  // namespace
}  // namespace lg::test
