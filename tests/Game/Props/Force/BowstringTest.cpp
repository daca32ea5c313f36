// The bow launches the first line that reaches its string, makes it the
// player, and pushes it again only when its bound operation is called.

#include <gtest/gtest.h>

#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Props/Force/Bowstring.h"
#include "Game/Props/Force/ForceTestKit.h"

namespace lg::test {
namespace {

using BowstringTest = ForcePropTest;

TEST_F(BowstringTest, LaunchesAndRetagsTheFirstLineOnly) {
    SceneObject* level = LoadLevel("Bowstring");
    ASSERT_NE(level, nullptr);
    auto* bow = Find<Bowstring>(*level, "Bow");
    auto* a = Find<Rigidbody2D>(*level, "LineA");
    auto* b = Find<Rigidbody2D>(*level, "LineB");

    // 600 N for one step on 2 kg: 5 m/s more.
    for (int i = 0; i < 60 && !bow->isLaunched; ++i) Step();
    ASSERT_TRUE(bow->isLaunched);
    EXPECT_EQ(bow->launchedBody.Get(), a);
    EXPECT_EQ(a->Owner().Tag(), "Player");
    Step();
    EXPECT_NEAR(a->Velocity().x, 9.0f, 1e-3f);

    // The second line passes the string untouched.
    for (int i = 0; i < 60 && b->Position().x < 0.5f; ++i) Step();
    ASSERT_GT(b->Position().x, 0.5f) << "LineB went through the bow";
    EXPECT_NEAR(b->Velocity().x, 4.0f, 1e-3f);
    EXPECT_EQ(b->Owner().Tag(), "Line");
    EXPECT_EQ(bow->launchedBody.Get(), a);

    // The bow does not hear the bus; the bound call pushes the launched line again.
    SendEndDraw();
    Step();
    EXPECT_NEAR(a->Velocity().x, 9.0f, 1e-3f);
    Call(*level);
    Step();
    EXPECT_NEAR(a->Velocity().x, 14.0f, 1e-3f);
    EXPECT_NEAR(b->Velocity().x, 4.0f, 1e-3f);
}

TEST_F(BowstringTest, ABoundPushBeforeAnyLaunchDoesNothing) {
    SceneObject* level = LoadLevel("Bowstring");
    ASSERT_NE(level, nullptr);
    Call(*level);
    Step();
    EXPECT_NEAR(Find<Rigidbody2D>(*level, "LineA")->Velocity().x, 4.0f, 1e-3f);
}

}  // namespace
}  // namespace lg::test
