// The physics tool holds its body until it starts, then moves, spins or
// pushes it, once or every step.

#include <gtest/gtest.h>

#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Props/Force/ForceTestKit.h"
#include "Game/Props/Force/PhysicsTool.h"

namespace lg::test {
namespace {

using PhysicsToolTest = ForcePropTest;

TEST_F(PhysicsToolTest, EachKindActsOnEndDrawAndEveryStepAfter) {
    SceneObject* level = LoadLevel("PhysicsTool");
    ASSERT_NE(level, nullptr);
    auto body = [&](const char* name) { return Find<Rigidbody2D>(*level, name); };

    Step(30);
    for (const char* waiting : {"Move", "Rotate", "Force", "Once"}) {
        EXPECT_TRUE(body(waiting)->IsKinematic()) << waiting << " is held until the line is finished";
        EXPECT_EQ(body(waiting)->Velocity(), (Vec2{0, 0})) << waiting;
        EXPECT_FALSE(Find<PhysicsTool>(*level, waiting)->isStarted) << waiting;
    }
    // Without isAwait the tool acts once at creation and does not go on.
    EXPECT_TRUE(body("AtOnce")->IsDynamic());
    EXPECT_EQ(body("AtOnce")->Velocity(), (Vec2{1, 0}));
    EXPECT_FALSE(Find<PhysicsTool>(*level, "AtOnce")->isStarted);

    SendEndDraw();
    for (const char* started : {"Move", "Rotate", "Force", "Once"}) {
        EXPECT_TRUE(body(started)->IsDynamic()) << started;
        EXPECT_TRUE(Find<PhysicsTool>(*level, started)->isStarted) << started;
    }
    // Disturb the bodies: continuous tools set their motion again every step.
    Step();
    body("Move")->SetVelocity({-5, 1});
    body("Rotate")->SetAngularVelocity(0);
    body("Once")->SetVelocity({0, 0.5f});
    Step();
    EXPECT_EQ(body("Move")->Velocity(), (Vec2{3, 0}));
    EXPECT_NEAR(body("Rotate")->AngularVelocity(), 90.0f, 0.1f) << "less the body's angular damping";
    EXPECT_EQ(body("Once")->Velocity(), (Vec2{0, 0.5f})) << "not continuous: acted once";
    EXPECT_EQ(body("AtOnce")->Velocity(), (Vec2{1, 0}));

    // 6 N on 1 kg every step: 6 m/s more per second.
    float before = body("Force")->Velocity().x;
    Step(60);
    EXPECT_NEAR(body("Force")->Velocity().x - before, 6.0f, 0.01f);

    // It starts once per attempt.
    SendEndDraw();
    Step();
    EXPECT_EQ(body("Once")->Velocity(), (Vec2{0, 0.5f}));
    EXPECT_EQ(body("AtOnce")->Velocity(), (Vec2{1, 0})) << "a tool that does not wait ignores the line";
}

TEST_F(PhysicsToolTest, WithoutABodyItSaysSoAndStaysIdle) {
    LogCapture log;
    auto* tool = SceneObject::Create("Empty")->AddComponent<PhysicsTool>();
    Step();
    EXPECT_FALSE(tool->body);
    SendEndDraw();
    tool->PhysicsDoSomething();
    Step();
    EXPECT_FALSE(tool->isStarted);
    EXPECT_TRUE(log.Contains("Empty", LogLevel::Error)) << "the error names the object";
}

}  // namespace
}  // namespace lg::test
