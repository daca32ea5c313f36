// Action triggers in a small level: armed by the finished line, set off by a
// body of the right tag through the physics, calling their bound operations
// once; looping zones, zones that take any body, exit zones; the effect copy
// placed in the level.

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/ParticleSystem.h"
#include "Game/Props/PropsKit.h"
#include "Game/Props/Waking/ActionTrigger.h"
#include "Game/Props/Waking/AwaitStartByRigidbody.h"

namespace lg::test {
namespace {

class ActionTriggerTest : public PropsTest {
protected:
    /// Drops a copy of a prop template into the level's Props group at `at`.
    SceneObject* Drop(const std::string& prop, Vec2 at) {
        auto t = Resources::Load<Template>(prop);
        SceneObject* o = t ? t->Instantiate(Find("Props")) : nullptr;
        EXPECT_NE(o, nullptr) << prop;
        if (o) o->GetTransform().SetPosition(at);
        return o;
    }
    int Count(const std::string& counter) { return Get<CallCounter>("Props/" + counter)->count; }
};

TEST_F(ActionTriggerTest, TheLineWakesTheZoneWhichCallsItsBoundOperationsOnce) {
    Place("ActionTriggers");
    SceneObject* rock = Find("Props/Rock");
    auto* zone = Get<ActionTrigger>("Props/Zone");
    Step(60);
    EXPECT_NEAR(rock->GetTransform().Position().y, 3.0f, 1e-4f) << "the rock hangs while the player draws";
    EXPECT_FALSE(zone->ISTrigger());
    EXPECT_EQ(Count("Counter"), 0);

    FinishLine();
    EXPECT_TRUE(zone->ISTrigger());
    EXPECT_TRUE(Get<ActionTrigger>("Props/Zone/Inner")->ISTrigger());
    for (int frame = 0; frame < 90 && Count("Counter") == 0; ++frame) Step();
    EXPECT_LT(rock->GetTransform().Position().y, 1.4f) << "the rock fell into the zone";
    EXPECT_EQ(Count("Counter"), 1);
    // The effect copy sits in the level (two levels above the zone), at the zone, playing.
    SceneObject* sparkle = mLevel->FindChild("PickupSparkle");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->GetTransform().Position(), (Vec2{0, 0.5f}));
    Step(2);
    EXPECT_GT(sparkle->GetComponent<ParticleSystem>()->ParticleCount(), 0);

    Step(60);
    EXPECT_EQ(Count("Counter"), 1) << "the rock resting in the zone fires nothing more";
    EXPECT_TRUE(Find("Props/Shown")->ActiveSelf()) << "SetPairActive(true) shows the first list";
    EXPECT_FALSE(Find("Props/Hidden")->ActiveSelf()) << "and hides the second";
    EXPECT_EQ(mLevel->FindChild("Props/Doomed"), nullptr) << "DestroyObj removed its object";
    EXPECT_FALSE(zone->ISTrigger()) << "disarmed after firing";
    EXPECT_FALSE(Get<ActionTrigger>("Props/Zone/Inner")->ISTrigger()) << "and so is every trigger below it";


    // Another rock in the disarmed zone does nothing; arming again by the bound setter does.
    Drop("Props/Rock", {0.5f, 2});
    Step(60);
    EXPECT_EQ(Count("Counter"), 1);
    zone->SetISTrigger(true);
    Drop("Props/Rock", {-0.5f, 2});
    Step(60);
    EXPECT_EQ(Count("Counter"), 2);
}

TEST_F(ActionTriggerTest, ABodyInsideBeforeTheLineSetsNothingOff) {
    Place("ActionTriggers");
    Drop("Props/Rock", {0.6f, 2});
    Step(60);  // resting in the zone
    FinishLine();
    Step(10);
    EXPECT_EQ(Count("Counter"), 0) << "it entered while the zone was disarmed";
}

TEST_F(ActionTriggerTest, ALoopingZoneFiresOnEveryEntryAlsoBeforeTheLine) {
    Place("ActionTriggers");
    Drop("Props/Rock", {5, 2});
    Step(60);
    EXPECT_EQ(Count("LoopCounter"), 1);
    Drop("Props/Rock", {5.5f, 2.5f});
    Step(60);
    EXPECT_EQ(Count("LoopCounter"), 2);
    FinishLine();
    Drop("Props/Rock", {4.5f, 3});
    Step(60);
    EXPECT_EQ(Count("LoopCounter"), 3);
    Drop("Props/Ball", {5, 3});
    Step(60);
    EXPECT_EQ(Count("LoopCounter"), 3) << "a loop still wants the tag";
}

TEST_F(ActionTriggerTest, AZoneThatDisregardsTheTagFiresForAnyBodyEnteringEvenWhenItWatchesExits) {
    Place("ActionTriggers");
    FinishLine();
    Drop("Props/Ball", {-5, 2});
    Step(45);
    EXPECT_EQ(Count("AnyCounter"), 1) << "an untagged ball entering";
    Drop("Props/Rock", {-5.5f, 2});
    Step(45);
    EXPECT_EQ(Count("AnyCounter"), 1) << "once per line";
}

TEST_F(ActionTriggerTest, AnExitZoneFiresWhenItsBodyLeaves) {
    Place("ActionTriggers");
    FinishLine();
    SceneObject* rock = Drop("Props/Rock", {-9, 2});
    Step(60);
    EXPECT_EQ(Count("ExitCounter"), 0) << "entering does nothing";
    rock->GetComponent<Rigidbody2D>()->SetVelocity({12, 4});
    Step(30);
    EXPECT_EQ(Count("ExitCounter"), 1);
}

TEST_F(ActionTriggerTest, AnEffectWithoutALevelTwoUpIsReportedAtLoad) {
    LogCapture log;
    auto t = Resources::Load<Template>("Props/ActionTrigger");
    ASSERT_NE(t, nullptr);
    SceneObject* zone = t->Instantiate(nullptr);  // a root: nothing above it
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(log.Contains("/ActionTrigger", LogLevel::Error));
    EXPECT_TRUE(log.Contains("two levels up", LogLevel::Error));
}

TEST_F(ActionTriggerTest, UnresolvedBoundCallsAreLoadErrorsNamingTheObject) {
    LogCapture log;
    std::string error;
    auto t = Template::Parse("Inline", R"({"name": "L", "children": [{"name": "Zone", "components": [
        {"type": "BoxCollider2D", "isTrigger": true},
        {"type": "ActionTrigger", "triggerConfig": {"onTriggerAction": [
          {"object": "../Gate", "component": "PairItemActive", "call": "SetPairActive", "arg": true}]}}]}]})",
                             error);
    ASSERT_NE(t, nullptr) << error;
    EXPECT_EQ(t->Instantiate(nullptr, &error), nullptr);
    EXPECT_NE(error.find("/L/Zone"), std::string::npos) << error;
    EXPECT_NE(error.find("'../Gate'"), std::string::npos) << error;
}

}  // namespace
}  // namespace lg::test
