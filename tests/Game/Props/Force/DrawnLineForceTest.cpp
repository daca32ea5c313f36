// With the real line drawer: the finished stroke releases a waiting arrow,
// and falling into a bow's string it is launched and becomes the player.

#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Props/Force/Bowstring.h"
#include "Game/Props/Force/Bullet.h"
#include "Game/Props/Force/ForceTestKit.h"
#include "support/StrokeScript.h"

namespace lg::test {
namespace {

using DrawnLineForceTest = ForcePropTest;

TEST_F(DrawnLineForceTest, TheFinishedLineReleasesTheArrowAndTheBowLaunchesIt) {
    StrokeScript stroke(GetWorld());
    LinesDrawer* drawer = StrokeScript::MakeDrawer();
    ASSERT_NE(drawer, nullptr);
    SceneObject* level = LoadLevel("DrawnLine");
    ASSERT_NE(level, nullptr);
    auto* arrow = Find<Bullet>(*level, "Props/Arrow");
    auto* bow = Find<Bowstring>(*level, "Props/Bow");

    // Above the string (the bow's left 0.3), short enough to fall through it.
    stroke.Draw({{-0.6f, 1.6f}, {0.1f, 1.6f}});
    Step(stroke.Frames() - 1);
    EXPECT_FALSE(arrow->isReleased) << "drawing is not finishing";
    Step();
    ASSERT_GT(drawer->Owner().ChildCount(), 0u) << "the stroke was kept";
    EXPECT_TRUE(arrow->isReleased);

    for (int i = 0; i < 90 && !bow->isLaunched; ++i) Step();
    ASSERT_TRUE(bow->isLaunched) << "the falling line reached the string";
    SceneObject& line = bow->launchedBody->Owner();
    EXPECT_EQ(&line, drawer->Owner().Child(0));
    EXPECT_EQ(line.Tag(), "Player");
    Step();
    EXPECT_GT(bow->launchedBody->Velocity().x, 1.0f) << "launched to the right";
}

}  // namespace
}  // namespace lg::test
