// The wind zone pushes only bodies of its tag, every step they spend inside,
// and is invisible but for its streaks.

#include <gtest/gtest.h>

#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Props/Force/ForceTestKit.h"
#include "Game/Props/Force/Wind.h"

namespace lg::test {
namespace {

using WindTest = ForcePropTest;

TEST_F(WindTest, PushesItsTagEveryStepInsideAndNothingElse) {
    SceneObject* level = LoadLevel("Wind");
    ASSERT_NE(level, nullptr);
    auto* rock = Find<Rigidbody2D>(*level, "Rock");
    auto* bomb = Find<Rigidbody2D>(*level, "Bomb");

    // 2 N on 1 kg: 2/60 m/s more every step once the rock is inside.
    float last = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        Step();
        if (frame >= 3) {
            EXPECT_NEAR(rock->Velocity().x - last, 2.0f / 60.0f, 1e-4f) << "frame " << frame;
        }
        last = rock->Velocity().x;
    }
    EXPECT_NEAR(rock->Velocity().x, 2.0f * 59 / 60, 0.05f);
    EXPECT_FLOAT_EQ(rock->Velocity().y, 0.0f);
    EXPECT_EQ(bomb->Velocity(), (Vec2{0, 0})) << "another tag is not pushed";

    // Out of the zone (it ends 2 units right of its centre) the push stops.
    Step(80);
    ASSERT_GT(rock->Position().x, 2.3f);
    float leaving = rock->Velocity().x;
    Step(20);
    EXPECT_FLOAT_EQ(rock->Velocity().x, leaving);

    // The tag is read at every step: a body retagged inside is pushed from then on.
    bomb->Owner().SetTag("Rock");
    Step(10);
    EXPECT_GT(bomb->Velocity().x, 0.2f);
}

TEST_F(WindTest, TheZoneIsHiddenAndItsStreaksShow) {
    SceneObject* level = LoadLevel("Wind");
    ASSERT_NE(level, nullptr);
    Step();
    EXPECT_EQ(Find<SpriteRenderer>(*level, "Wind")->GetColor().a, 0.0f);
    EXPECT_GT(Find<SpriteRenderer>(*level, "Wind/Streaks")->GetColor().a, 0.5f);
}

}  // namespace
}  // namespace lg::test
