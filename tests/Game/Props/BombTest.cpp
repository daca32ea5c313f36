// Bombs in a small level: the fuse lit by the line, the blast pushing near
// bodies away and leaving far ones, setting off a zone that watches for
// bombs, and going; a hard knock sets a bomb off only once the line is drawn.

#include <gtest/gtest.h>

#include "Engine/Physics/Rigidbody2D.h"
#include "Game/Props/Common/Bomb.h"
#include "Game/Props/Common/Explosion.h"
#include "Game/Props/PropsKit.h"

namespace lg::test {
namespace {

class BombTest : public PropsTest {
protected:
    SceneObject* Blast() { return mLevel->FindChild("Props/Explosion"); }
    Vec2 Velocity(const std::string& path) { return Get<Rigidbody2D>(path)->Velocity(); }
};

TEST_F(BombTest, TheFuseLitByTheLineEndsInABlastThatPushesNearBodiesAndSetsOffItsZone) {
    Place("Bombs");
    Step(60);
    EXPECT_NE(mLevel->FindChild("Props/Bomb"), nullptr) << "no fuse burns before the line";
    EXPECT_EQ(Blast(), nullptr);

    FinishLine();
    EXPECT_TRUE(Get<Bomb>("Props/Bomb")->IsFuseBurning());
    Step(25);
    EXPECT_NE(mLevel->FindChild("Props/Bomb"), nullptr) << "the fuse burns 0.5 s";
    Step(8);
    EXPECT_EQ(mLevel->FindChild("Props/Bomb"), nullptr) << "gone";
    ASSERT_NE(Blast(), nullptr) << "its explosion stands where it was";
    EXPECT_NEAR(Blast()->GetTransform().Position().x, 0.0f, 0.01f);
    Step(1);
    EXPECT_GT(Velocity("Props/Near").x, 2.0f) << "the near rock flies away from the blast";
    EXPECT_GT(Velocity("Props/Near").y, 0.0f);
    EXPECT_NEAR(Velocity("Props/Far").x, 0.0f, 1e-3f) << "the far rock is out of reach";
    Step(5);
    EXPECT_EQ(Get<CallCounter>("Props/Counter")->count, 1) << "the blast is a trigger tagged Bomb";
    Step(60);
    EXPECT_EQ(Blast(), nullptr) << "the explosion clears away after its lifetime";
}

TEST_F(BombTest, TheBlastFallsOffWithDistance) {
    Place("Bombs");
    auto* explosion = Find("Props/Ground")->AddComponent<Explosion>();  // centred at (0, -1.4)
    explosion->radius = 2;
    explosion->force = 8;
    const struct {
        Vec2 at;
        Vec2 impulse;
    } cases[] = {
        {{0, -1.4f}, {0, 8}},    // on the centre: straight up, full
        {{1, -1.4f}, {4, 0}},    // half way: half
        {{0, -3.4f}, {0, 0}},    // on the edge: nothing
        {{-5, -1.4f}, {0, 0}},   // beyond
    };
    for (const auto& c : cases) {
        Vec2 got = explosion->ImpulseAt(c.at);
        EXPECT_NEAR(got.x, c.impulse.x, 1e-4f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(got.y, c.impulse.y, 1e-4f) << c.at.x << "," << c.at.y;
    }
}

TEST_F(BombTest, AHardKnockSetsABombOffOnlyOnceTheLineIsDrawn) {
    Place("Bombs");
    Step(90);  // the dropped bomb hits the ground before the line
    ASSERT_NE(mLevel->FindChild("Props/Dropped"), nullptr) << "a knock while drawing does nothing";
    FinishLine();
    Destroy(Find("Props/Bomb"));  // only the dropped one now
    SceneObject* dropped = Find("Props/Dropped");
    dropped->GetTransform().SetPosition({12, 4});
    Step(60);
    EXPECT_EQ(mLevel->FindChild("Props/Dropped"), nullptr) << "the fall from 3.6 m is a hard knock";
    EXPECT_NE(Blast(), nullptr);
}

TEST_F(BombTest, ABombGoneBeforeItsFuseEndsNeverExplodes) {
    Place("Bombs");
    FinishLine();
    Step(10);
    Destroy(mLevel);
    Step(60);
    EXPECT_EQ(mWorld->FindFirst<Explosion>(), nullptr) << "the fuse ended with the bomb";
}

}  // namespace
}  // namespace lg::test
