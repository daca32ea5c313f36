// A body sent through a portal comes out of its twin: at the twin's exit
// point, stopped, unrotated, then spun at random and pushed by the twin.

#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Core/Log.h"

#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Props/Common/Animator.h"
#include "Game/Props/Force/ForceTestKit.h"
#include "Game/Props/Force/Portal.h"

namespace lg::test {
namespace {

using PortalTest = ForcePropTest;

TEST_F(PortalTest, TheBoundZoneSendsTheBallToTheTwinsPointStopped) {
    struct Case {
        float push;  // the twin's AddForce.x
    };
    // The push of 0 shows that the ball leaves at rest but for its spin; the push of 60 shows that
    // the twin's own AddForce is used.
    for (Case c : {Case{0}, Case{60}}) {
        Restart();
        SceneObject* level = LoadLevel("Portal");
        ASSERT_NE(level, nullptr);
        auto* twin = Find<Portal>(*level, "PortalB");
        twin->AddForce = {c.push, 0, 0};
        auto* ball = Find<Rigidbody2D>(*level, "Ball");
        auto* zone = Find<ForceTestZone>(*level, "PortalA");
        Vec2 exit = level->FindChild("PortalB/TpPoint")->GetTransform().Position();

        // Stops right after the step in which the zone is entered. One step more and the twin's
        // push would already show in the velocity that is expected to be zero below.
        for (int i = 0; i < 60 && zone->entered == 0; ++i) Step();
        ASSERT_EQ(zone->entered, 1) << "push " << c.push;
        // The body and the transform are checked apart, since a teleport that moved just one of
        // them would leave the other behind until the next step.
        EXPECT_EQ(ball->Position(), exit);
        EXPECT_EQ(ball->GetTransform().Position(), exit);
        EXPECT_EQ(ball->Velocity(), (Vec2{0, 0}));
        EXPECT_EQ(ball->AngularVelocity(), 0.0f);
        EXPECT_EQ(ball->GetTransform().LocalRotation(), 0.0f);
        auto* swallow = Find<Animator>(*level, "PortalA/Sprite");
        EXPECT_TRUE(swallow->IsPlaying() && swallow->Current() == Portal::kInTrigger) << "the swallow animation plays";

        Step();
        // The twin's push: 60 N for one step on 1 kg is 1 m/s; and a spin of up to 90 N m.
        EXPECT_NEAR(ball->Velocity().x, c.push / 60.0f, 1e-4f) << "push " << c.push;
        EXPECT_NE(ball->AngularVelocity(), 0.0f);
        Step(60);
        EXPECT_EQ(zone->entered, 1) << "the exit lies outside both portals";
    }
}

TEST_F(PortalTest, RandomTorqueStaysWithinNinetyAndRepeatsPerAttempt) {
    SceneObject* first = LoadLevel("Portal");
    SceneObject* second = LoadLevel("Portal");
    ASSERT_TRUE(first && second);
    auto* a = Find<Portal>(*first, "PortalA");
    auto* b = Find<Portal>(*second, "PortalA");
    float lo = 0, hi = 0;
    // Both portals draw once per pass, so their sequences stay in step and can be compared draw by
    // draw. An extra call on one of them would shift it against the other.
    for (int i = 0; i < 2000; ++i) {
        float t = a->RandomTorque();
        ASSERT_GE(t, -90.0f);
        ASSERT_LE(t, 90.0f);
        lo = std::min(lo, t);
        hi = std::max(hi, t);
        ASSERT_EQ(b->RandomTorque(), t) << "a replayed level spins its bodies alike";
    }
    // Guards against a range that is too narrow. If the draws are spread evenly, 5 of the 180
    // units lie beyond each bound, so 2000 draws give about 55 hits at either end.
    EXPECT_LT(lo, -85.0f);
    EXPECT_GT(hi, 85.0f);
}

TEST_F(PortalTest, APortalWithoutATwinOrTargetSendsNothing) {
    SceneObject* level = LoadLevel("Portal");
    ASSERT_NE(level, nullptr);
    auto* portal = Find<Portal>(*level, "PortalA");
    auto* ball = Find<Rigidbody2D>(*level, "Ball");
    Vec2 start = ball->Position();
    portal->TP(nullptr);
    Destroy(level->FindChild("PortalB"));
    // Captured after the twin is gone and after the null call, so the error found must come from
    // the call below.
    LogCapture log;
    portal->TP(ball);
    EXPECT_TRUE(log.Contains("gemelPortal", LogLevel::Error));
    // No step runs between reading start and this check, so the position must match exactly. The
    // kept speed of 3 shows that the ball was not stopped either.
    EXPECT_EQ(ball->Position(), start);
    EXPECT_NEAR(ball->Velocity().x, 3.0f, 1e-4f);
}

}  // namespace
}  // namespace lg::test
