// Bullets fly straight (or wait) until the first of their three release
// causes, and are released once.

#include <gtest/gtest.h>

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Props/Force/Bullet.h"
#include "Game/Props/Force/ForceTestKit.h"

namespace lg::test {
namespace {

using BulletTest = ForcePropTest;

TEST_F(BulletTest, FliesStraightUntilTheFirstCauseAndIsReleasedOnce) {
    SceneObject* level = LoadLevel("Bullet");
    ASSERT_NE(level, nullptr);
    struct Case {
        const char* bullet;
        float causeAtX;  // where the bullet's front meets its cause; 0: none on its way
        float releasedAtX = 0;
    };
    // The wall's face at 1.8 meets the solid nose (0.23 ahead of the centre);
    // the line zone's face at 1.85 meets the sensor (0.24 ahead). The rock
    // zone on the way does nothing.
    Case cases[] = {{"ToWall", 1.8f - 0.23f}, {"ToLine", 1.85f - 0.24f}, {"Free", 0.0f}};
    for (Case& c : cases) {
        auto* bullet = Find<Bullet>(*level, c.bullet);
        ASSERT_NE(bullet, nullptr) << c.bullet;
        EXPECT_TRUE(bullet->bulletCollider->IsTrigger()) << c.bullet << ": the sensor waits as a trigger";
    }
    // 5 m/s: both causes are met within 0.4 s.
    for (int frame = 1; frame <= 30; ++frame) {
        Step();
        for (Case& c : cases) {
            auto* bullet = Find<Bullet>(*level, c.bullet);
            if (bullet->isReleased) {
                if (c.releasedAtX == 0) c.releasedAtX = bullet->body->Position().x;
            } else {
                EXPECT_EQ(bullet->body->Velocity(), bullet->initialSpeed) << c.bullet << " at frame " << frame;
            }
        }
    }
    for (const Case& c : cases) {
        auto* bullet = Find<Bullet>(*level, c.bullet);
        EXPECT_EQ(bullet->isReleased, c.causeAtX != 0) << c.bullet;
        if (c.causeAtX == 0) continue;
        // Touches are found at the start of the step after the one in which
        // they begin: at most two steps (1/12 unit each) later.
        EXPECT_GE(c.releasedAtX, c.causeAtX - 0.01f) << c.bullet;
        EXPECT_LE(c.releasedAtX, c.causeAtX + 0.17f) << c.bullet;
        EXPECT_FALSE(bullet->bulletCollider->IsTrigger()) << c.bullet << ": solid after the release";
    }

    // The line being finished releases the rest; the first releases are not repeated.
    auto* free = Find<Bullet>(*level, "Free");
    auto* toLine = Find<Bullet>(*level, "ToLine");
    Vec2 toLineVelocity = toLine->body->Velocity();
    SendEndDraw();
    EXPECT_TRUE(free->isReleased);
    Step();
    // 10 x (5, 0) N for one step on 0.2 kg: 25/6 m/s more.
    EXPECT_NEAR(free->body->Velocity().x, 5.0f + 25.0f / 6.0f, 0.01f);
    EXPECT_NEAR(toLine->body->Velocity().x, toLineVelocity.x, 0.01f) << "no second push";
    Vec2 freeVelocity = free->body->Velocity();
    SendEndDraw();
    Step();
    EXPECT_NEAR(free->body->Velocity().x, freeVelocity.x, 0.01f) << "released once";
}

TEST_F(BulletTest, AWaitingBulletStaysStillUntilTheLineThenGetsItsPush) {
    SceneObject* level = LoadLevel("Bullet");
    ASSERT_NE(level, nullptr);
    auto* bullet = Find<Bullet>(*level, "Waiting");
    Rigidbody2D* body = bullet->body.Get();
    ASSERT_NE(body, nullptr);
    Vec2 start = body->Position();
    Step(60);
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(body->Position(), start);
    EXPECT_FALSE(bullet->isReleased);

    SendEndDraw();
    EXPECT_TRUE(bullet->isReleased);
    EXPECT_TRUE(body->IsDynamic());
    EXPECT_FALSE(bullet->bulletCollider->IsTrigger());
    Step();
    EXPECT_NEAR(body->Velocity().x, 25.0f / 6.0f, 0.01f);
    EXPECT_LT(body->Velocity().y, 0.0f) << "released, it falls";
}

}  // namespace
}  // namespace lg::test
