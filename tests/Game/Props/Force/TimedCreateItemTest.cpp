// The spawner makes a copy every interval under the level while its time
// lasts, and says so at once when it has no level to spawn into. Copies of
// props that wait for the line wake as they are made once the line is down.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Resources.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Template/Template.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Props/Common/Bomb.h"
#include "Game/Props/Force/ForceTestKit.h"
#include "Game/Props/Force/TimedCreateItem.h"
#include "support/StrokeScript.h"

namespace lg::test {
namespace {

using TimedCreateItemTest = ForcePropTest;

std::vector<SceneObject*> Copies(SceneObject& parent) {
    std::vector<SceneObject*> out;
    for (size_t i = 0; i < parent.ChildCount(); ++i)
        if (parent.Child(i)->Name() == "SpawnPebble" && parent.Child(i)->IsAlive()) out.push_back(parent.Child(i));
    return out;
}

TEST_F(TimedCreateItemTest, SpawnsEverySecondForThreeSecondsUnderTheLevel) {
    SceneObject* level = LoadLevel("Spawner");
    ASSERT_NE(level, nullptr);
    SceneObject* mouth = level->FindChild("Props/Spawner");
    ASSERT_NE(mouth, nullptr);
    Vec2 mouthAt = mouth->GetTransform().Position();

    struct Checkpoint {
        int frame;
        size_t copies;
    };
    int frame = 0;
    for (Checkpoint c : {Checkpoint{59, 0}, Checkpoint{60, 1}, Checkpoint{119, 1}, Checkpoint{120, 2},
                         Checkpoint{180, 3}, Checkpoint{400, 3}}) {
        Step(c.frame - frame);
        frame = c.frame;
        auto copies = Copies(*level);
        EXPECT_EQ(copies.size(), c.copies) << "frame " << c.frame;
        EXPECT_TRUE(Copies(*level->FindChild("Props")).empty() && Copies(*mouth).empty())
            << "copies go to the level, two levels up";
        if (c.frame % 60 == 0 && c.frame <= 180 && !copies.empty()) {
            SceneObject* newest = copies.back();
            EXPECT_EQ(newest->GetTransform().Position(), mouthAt) << "frame " << c.frame;
            Step();
            ++frame;
            // 50 N down for one step on a 0.15 kg pebble: several m/s at once.
            EXPECT_LT(newest->GetComponent<Rigidbody2D>()->Velocity().y, -4.0f) << "frame " << c.frame;
        }
    }
    EXPECT_LE(mouth->GetComponent<TimedCreateItem>()->timer, 0.0f);
}

TEST_F(TimedCreateItemTest, WithoutAnObjectTwoLevelsUpItReportsAtLoadAndSpawnsNothing) {
    // Placed straight into a level that is a scene root, outside any group.
    SceneObject* level = SceneObject::Create("Level");
    LogCapture log;
    auto prop = Resources::Load<Template>("Props/TimedCreateItem");
    ASSERT_TRUE(prop);
    SceneObject* spawner = prop->Instantiate(level);
    ASSERT_NE(spawner, nullptr);
    EXPECT_TRUE(log.Contains("/Level/TimedCreateItem", LogLevel::Error)) << "reported when placed";
    EXPECT_TRUE(log.Contains("two levels up", LogLevel::Error));
    size_t roots = GetWorld().ActiveScene().RootCount();
    Step(200);
    EXPECT_TRUE(Copies(*level).empty() && Copies(*spawner).empty());
    EXPECT_EQ(GetWorld().ActiveScene().RootCount(), roots);
}

TEST_F(TimedCreateItemTest, CopiesOfWaitingPropsMadeAfterTheLineAreAwake) {
    StrokeScript stroke(GetWorld());
    LinesDrawer* drawer = StrokeScript::MakeDrawer();
    ASSERT_NE(drawer, nullptr);
    for (bool lineFirst : {false, true}) {
        SCOPED_TRACE(lineFirst ? "line drawn before the copies" : "no line");
        SceneObject* level = LoadLevel("LateSpawner");
        ASSERT_NE(level, nullptr);
        if (lineFirst) {
            Step(stroke.Draw({{-1, -4}, {1, -4}}));
            ASSERT_TRUE(drawer->HasKeptLine());
        }
        Step(70);  // one copy of each, a second after the level was placed
        SceneObject* rock = level->FindChild("WaitingRock");
        SceneObject* bomb = level->FindChild("Bomb");
        ASSERT_TRUE(rock && bomb);
        EXPECT_EQ(rock->GetComponent<Rigidbody2D>()->IsDynamic(), lineFirst) << "the waiting rock falls";
        EXPECT_EQ(bomb->GetComponent<Bomb>()->IsArmed(), lineFirst);
        Destroy(level);
        drawer->Clear();  // the next attempt, as the in-level screen starts it
        drawer->isCanDraw = true;
        Step();
    }
}

}  // namespace
}  // namespace lg::test
