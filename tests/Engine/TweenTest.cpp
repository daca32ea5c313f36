// Tweens: exact values at chosen times for each ease family, loops,
// sequences, kills, time modes, and tweens that die with their target.

#include <gtest/gtest.h>

#include "Engine/Core/EnumInfo.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// The tests count time in frames of 1/60 s: Step(15) advances 0.25 s and Step(60) a full second.
class TweenTest : public WorldTest {
protected:
    SceneObject* Obj(const char* name = "T") { return SceneObject::Create(name); }
    float X(SceneObject* o) { return o->GetTransform().LocalPosition().x; }
};

TEST_F(TweenTest, EachEaseFamilyHitsItsCurveAtQuarterHalfAndThreeQuarters) {
    struct Case {
        Ease ease;
        float q1, q2, q3;
    };
    // The In and Out rows mirror each other, In(t) = 1 - Out(1 - t). OutBounce at 0.75 is
    // 0.972656, so InBounce at 0.25 is 0.027344. The Back curves leave the 0 to 1 range, so
    // positions below 0 and above 100 are expected on the way.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InOutSine, 0.146447f, 0.5f, 0.853553f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
        {Ease::OutBack, 0.817410f, 1.087697f, 1.064137f},
        {Ease::InBack, -0.064137f, -0.087698f, 0.182590f},
        {Ease::OutBounce, 0.472656f, 0.765625f, 0.972656f},
        {Ease::InBounce, 0.027344f, 0.234375f, 0.527344f},
        {Ease::InOutElastic, 0.011969f, 0.5f, 0.988031f},
    };
    for (const Case& c : cases) {
        // Starts each ease afresh, so the active count of zero at the end speaks of this tween
        // alone.
        Restart();
        SceneObject* o = Obj();
        Tweens::MoveLocal(o->GetTransform(), {100, 0}, 1.0f).SetEase(c.ease);
        const std::string name = EnumInfo::Name(c.ease);
        Step(15);
        EXPECT_NEAR(X(o), 100 * c.q1, 1e-3) << name << " at 0.25 s";
        Step(15);
        EXPECT_NEAR(X(o), 100 * c.q2, 1e-3) << name << " at 0.5 s";
        Step(15);
        EXPECT_NEAR(X(o), 100 * c.q3, 1e-3) << name << " at 0.75 s";
        Step(15);
        EXPECT_FLOAT_EQ(X(o), 100) << name << " ends on its value";
        EXPECT_EQ(Tweens::ActiveCount(), 0u) << name << " dies at its end";
    }
}

TEST_F(TweenTest, StartsTheFrameAfterItIsMadeAndReadsItsStartThen) {
    SceneObject* o = Obj();
    o->GetTransform().SetLocalPosition({10, 0});
    Tweens::MoveLocal(o->GetTransform(), {20, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    o->GetTransform().SetLocalPosition({0, 0});  // the start is read when the tween starts
    Step(29);
    EXPECT_FLOAT_EQ(X(o), 0) << "still in its delay";
    // Frame 60 is 1.0 s: 0.5 s of delay, then half of the one-second move. From 0 to 20 that is
    // 10; a start read when the tween was made would have been 10 and given 15.
    Step(31);
    EXPECT_NEAR(X(o), 10, 1e-3);
}

TEST_F(TweenTest, YoyoRunsBackAndRestartJumpsBack) {
    SceneObject* o = Obj();
    bool done = false;
    Tweens::Scale(o->GetTransform(), 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        done = true;
    });
    // Set after the tween is made but before its first frame, so the scale runs from 0 to 1 and
    // back to 0.
    o->GetTransform().SetLocalScale(0.0f);
    Step(90);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 0.5f, 1e-3) << "half way back at 1.5 s";
    Step(30);
    EXPECT_TRUE(done);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 0.0f, 1e-4) << "a yoyo ends where it began";

    SceneObject* r = Obj("R");
    Tweens::MoveLocal(r->GetTransform(), {10, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
    // 75 frames are 1.25 s, one full loop and a quarter of the next, hence 2.5. The further 105
    // frames reach 3 s, where the last loop ends on 10.
    Step(75);
    EXPECT_NEAR(X(r), 2.5f, 1e-3) << "a quarter into the second loop";
    Step(105);
    EXPECT_FLOAT_EQ(X(r), 10);
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilledAndCompleteToTheirEnd) {
    SceneObject* o = Obj();
    int completes = 0;
    TweenHandle h = Tweens::MoveLocal(o->GetTransform(), {10, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    h.OnComplete([&] { ++completes; });
    Step(600);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completes, 0);
    // Ten seconds have passed, twenty loops of half a second, without a completion. Complete then
    // places the object on the target value 10, even though the loop is a yoyo, and runs the
    // callback once.
    h.Complete();
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(X(o), 10);
}

TEST_F(TweenTest, SequenceAppendsJoinsWaitsAndCallsBackInOrder) {
    SceneObject* o = Obj();
    auto* image = o->AddComponent<Image>();
    std::vector<std::string> log;
    // The timeline is: move and fade from 0 to 0.5 s, callback at 0.5, wait until 1.5, second move
    // until 2.0. InsertCallback takes a time instead of following the last item, so "start" runs
    // first although it is added near the end.
    TweenHandle seq = Tweens::NewSequence();
    seq.Append(Tweens::MoveLocal(o->GetTransform(), {10, 0}, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Fade(*image, 0.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("mid@" + std::to_string(Time::FrameCount())); })
        .AppendInterval(1.0f)
        .Append(Tweens::MoveLocal(o->GetTransform(), {30, 0}, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.0f, [&] { log.push_back("start@" + std::to_string(Time::FrameCount())); })
        .OnComplete([&] { log.push_back("done@" + std::to_string(Time::FrameCount())); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
    Step(15);
    EXPECT_NEAR(X(o), 5, 1e-3);
    EXPECT_NEAR(image->Alpha(), 0.5f, 1e-3) << "joined: runs at the same time";
    Step(45);
    EXPECT_FLOAT_EQ(X(o), 10) << "holding during the interval";
    // Now at frame 105, or 1.75 s: half way through the second move, which goes from 10 to 30.
    Step(45);
    EXPECT_NEAR(X(o), 20, 1e-3);
    Step(15);
    EXPECT_FLOAT_EQ(X(o), 30);
    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "mid@30", "done@120"}));
}

TEST_F(TweenTest, LoopedSequencesRewindOrRunBackwards) {
    SceneObject* o = Obj();
    int calls = 0;
    Tweens::NewSequence()
        .Append(Tweens::MoveLocal(o->GetTransform(), {10, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .SetLoops(2, LoopType::Restart);
    Step(45);
    EXPECT_NEAR(X(o), 5, 1e-3) << "half way through the second loop, from the start again";
    EXPECT_EQ(calls, 1);
    Step(15);
    EXPECT_FLOAT_EQ(X(o), 10);
    EXPECT_EQ(calls, 2) << "the callback runs once per loop";

    SceneObject* y = Obj("Y");
    Tweens::NewSequence()
        .Append(Tweens::MoveLocal(y->GetTransform(), {10, 0}, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // At 0.75 s a restarting loop would also stand at 5. The check at 1.0 s tells the two apart: a
    // yoyo is back at 0, a restart would be at 10.
    Step(45);
    EXPECT_NEAR(X(y), 5, 1e-3) << "on its way back";
    Step(15);
    EXPECT_NEAR(X(y), 0, 1e-4);
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesToTheEnd) {
    SceneObject* a = Obj("A");
    SceneObject* b = Obj("B");
    int completeA = 0, completeB = 0;
    TweenHandle ha = Tweens::MoveLocal(a->GetTransform(), {10, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completeA; });
    TweenHandle hb = Tweens::MoveLocal(b->GetTransform(), {10, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completeB; });
    Step(30);
    ha.Kill(false);
    hb.Kill(true);
    // Runs on to the time at which both tweens would have ended, so a killed tween that kept
    // moving would show here.
    Step(30);
    EXPECT_NEAR(X(a), 5, 1e-3);
    EXPECT_EQ(completeA, 0);
    EXPECT_FLOAT_EQ(X(b), 10);
    EXPECT_EQ(completeB, 1);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    SceneObject* a = Obj("A");
    SceneObject* b = Obj("B");
    Tweens::MoveLocal(a->GetTransform(), {10, 0}, 1.0f);
    Tweens::Scale(a->GetTransform(), 2.0f, 1.0f);
    Tweens::MoveLocal(b->GetTransform(), {10, 0}, 1.0f);
    Step(10);
    // Kill returns how many tweens it stopped, here the move and the scale on A.
    EXPECT_EQ(Tweens::Kill(a->GetTransform()), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(Tweens::IsTweening(b));
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetOrItsOwner) {
    SceneObject* target = Obj("Target");
    SceneObject* ownerObject = Obj("Owner");
    auto* owner = ownerObject->AddComponent<Image>();
    SceneObject* other = Obj("Other");
    int calls = 0;
    Tweens::MoveLocal(target->GetTransform(), {10, 0}, 1.0f).OnComplete([&] { ++calls; }).OnUpdate([&] { ++calls; });
    Tweens::MoveLocal(other->GetTransform(), {10, 0}, 1.0f).SetOwner(owner).OnComplete([&] { ++calls; });
    Step(1);
    // Taken after one frame because OnUpdate may already have counted by then; only calls made
    // after the destruction matter.
    int before = calls;
    Destroy(target);
    // Destroys just the Image component. The object the tween moves is still alive, so its
    // position can be read below to show that it stopped short of 10.
    Destroy(owner);
    Step(90);
    EXPECT_EQ(calls, before) << "nothing runs once the target or owner is gone";
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    EXPECT_LT(X(other), 10.0f);
}

TEST_F(TweenTest, GameTimeFollowsTheTimeScaleAndUnscaledDoesNot) {
    SceneObject* a = Obj("A");
    SceneObject* b = Obj("B");
    GetWorld().SetTimeScale(0.5f);
    Tweens::MoveLocal(a->GetTransform(), {10, 0}, 1.0f).SetEase(Ease::Linear);
    Tweens::MoveLocal(b->GetTransform(), {10, 0}, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    // 30 frames are 0.5 s of real time but 0.25 s of game time at scale 0.5, hence 5 for the
    // unscaled tween and 2.5 for the other.
    Step(30);
    EXPECT_NEAR(X(a), 2.5f, 1e-3);
    EXPECT_NEAR(X(b), 5.0f, 1e-3);
}

TEST_F(TweenTest, PunchSwingsAndSettlesAndJumpHopsToItsEnd) {
    SceneObject* o = Obj();
    // 2 half swings over 1 s: out at 0.25 s, back (elasticity 0.5) at 0.75 s.
    Tweens::PunchScale(o->GetTransform(), {-0.2f, -0.2f}, 1.0f, 2, 0.5f);
    Step(15);
    // The swing fades with the time left: 0.75 of it remains here, giving 1 - 0.15 = 0.85. At 0.75
    // s a quarter remains and elasticity halves the return, giving 1 + 0.025 = 1.025.
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 1 - 0.2f * 0.75f, 1e-3);
    Step(30);
    EXPECT_NEAR(o->GetTransform().LocalScale().x, 1 + 0.2f * 0.5f * 0.25f, 1e-3);
    Step(15);
    EXPECT_FLOAT_EQ(o->GetTransform().LocalScale().x, 1.0f);

    SceneObject* j = Obj("J");
    // Two hops in one second take 0.5 s each, so the first peaks at 0.25 s with y at the full
    // height of 4, while x has covered a quarter of its 10.
    Tweens::Jump(j->GetTransform(), {10, 0}, 4.0f, 2, 1.0f).SetEase(Ease::Linear);
    Step(15);
    EXPECT_NEAR(j->GetTransform().Position().x, 2.5f, 1e-3);
    EXPECT_NEAR(j->GetTransform().Position().y, 4.0f, 1e-3) << "top of the first hop";
    Step(45);
    EXPECT_NEAR(j->GetTransform().Position().y, 0.0f, 1e-4);
    EXPECT_FLOAT_EQ(j->GetTransform().Position().x, 10);
}

TEST_F(TweenTest, ValueTweenAndDelayedCallNeedNoTarget) {
    std::vector<float> seen;
    Tweens::Value(0, 1, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    int called = 0;
    Tweens::DelayedCall(0.5f, [&] { ++called; });
    Step(29);
    EXPECT_EQ(called, 0);
    Step(1);
    EXPECT_EQ(called, 1);
    // One call per frame for 0.5 s makes 30 values. None is sent when the tween is made, and the
    // last one is the end value itself.
    ASSERT_EQ(seen.size(), 30u);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
}

}  // namespace
}  // namespace lg::test
