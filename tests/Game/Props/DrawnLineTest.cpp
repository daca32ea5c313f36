// The real line drawer wakes the props: a tap (a discarded stroke) wakes
// nothing; a kept stroke releases the held rock, and the line falling onto a
// glass block makes it blink and vanish.

#include <gtest/gtest.h>

#include <memory>

#include "Engine/Input/ScriptedInput.h"
#include "Game/Drawing/LinesDrawer.h"
#include "Game/Props/PropsKit.h"
#include "Game/Props/Waking/TriggerBlink.h"
#include "support/StrokeScript.h"

namespace lg::test {
namespace {

class DrawnLineTest : public PropsTest {
protected:
    void SetUp() override {
        PropsTest::SetUp();
        stroke = std::make_unique<StrokeScript>(*mWorld);
        ASSERT_NE(StrokeScript::MakeDrawer(), nullptr);
        Place("DrawnLine");
    }
    void TearDown() override {
        stroke.reset();
        PropsTest::TearDown();
    }
    float RockY() { return Find("Props/Rock")->GetTransform().Position().y; }

    std::unique_ptr<StrokeScript> stroke;
};

TEST_F(DrawnLineTest, OnlyAKeptLineWakesTheProps) {
    stroke->Script().Tap(stroke->ToScreen({0, 2.5f}));
    Step(stroke->Frames() + 30);
    EXPECT_NEAR(RockY(), 3.0f, 1e-4f) << "a tap is discarded and wakes nothing";

    stroke->Draw({{-1, 2.5f}, {1, 2.5f}});
    Step(stroke->Frames());
    Step(30);
    EXPECT_LT(RockY(), 2.0f) << "the kept line released the rock";
    auto* blink = Get<TriggerBlink>("Props/Glass");
    int frames = 0;
    while (!blink->IsBlinking() && frames++ < 60) Step();
    EXPECT_TRUE(blink->IsBlinking()) << "the line fell onto the glass";
    Step(70);
    EXPECT_FALSE(Find("Props/Glass")->ActiveSelf());
}

}  // namespace
}  // namespace lg::test
