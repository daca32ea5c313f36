// The pair switch and the blinking block in a small level: a rock landing on
// a floor switch swaps the raised button and the closed gate for the pressed
// button and the open way, so a ball rolls through; the line touching a
// glass block makes it blink for a second and vanish.

#include <gtest/gtest.h>

#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Props/PropsKit.h"
#include "Game/Props/Waking/PairItemActive.h"
#include "Game/Props/Waking/TriggerBlink.h"

namespace lg::test {
namespace {

class SwitchAndBlinkTest : public PropsTest {
protected:
    bool Shown(const std::string& path) { return Find(path)->ActiveSelf(); }
    void RollBall() { Get<Rigidbody2D>("Props/Ball")->SetVelocity({5, 0}); }
    float BallX() { return Find("Props/Ball")->GetTransform().Position().x; }
};

TEST_F(SwitchAndBlinkTest, ARockOnTheSwitchOpensTheGateForTheBall) {
    Place("SwitchAndBlink");
    Step(30);
    RollBall();
    Step(40);
    EXPECT_LT(BallX(), 1.7f) << "the closed gate stops the ball";
    EXPECT_TRUE(Shown("Props/Switch/Up"));
    EXPECT_TRUE(Shown("Props/Switch/Gate"));

    FinishLine();
    Step(60);  // the rock falls onto the cap
    EXPECT_TRUE(Shown("Props/Switch/Pressed"));
    EXPECT_FALSE(Shown("Props/Switch/Up"));
    EXPECT_FALSE(Shown("Props/Switch/Gate"));
    RollBall();
    Step(40);
    EXPECT_GT(BallX(), 2.5f) << "the way is open";
}

TEST_F(SwitchAndBlinkTest, SetPairActiveShowsOneListAndHidesTheOther) {
    Place("SwitchAndBlink");
    auto* pair = Get<PairItemActive>("Props/Switch/Switch");
    struct Case {
        bool isActive;
        bool pressed, up, gate;
    };
    for (const Case& c : {Case{true, true, false, false}, Case{false, false, true, true}, Case{true, true, false, false}}) {
        pair->SetPairActive(c.isActive);
        EXPECT_EQ(Shown("Props/Switch/Pressed"), c.pressed) << c.isActive;
        EXPECT_EQ(Shown("Props/Switch/Up"), c.up) << c.isActive;
        EXPECT_EQ(Shown("Props/Switch/Gate"), c.gate) << c.isActive;
    }
}

TEST_F(SwitchAndBlinkTest, TheLineMakesTheGlassBlinkForOneSecondAndVanish) {
    Place("SwitchAndBlink");
    auto* blink = Get<TriggerBlink>("Props/Glass");
    auto* sprite = Get<SpriteRenderer>("Props/Glass");
    FinishLine();
    int frames = 0;
    while (!blink->IsBlinking() && frames++ < 60) Step();
    ASSERT_TRUE(blink->IsBlinking()) << "the line fell onto the block";

    // Linear, 0.25 s each way, four times: 1 -> 0.8 -> 1 -> 0.8 -> 1, then hidden.
    const struct {
        int frame;
        float alpha;
    } samples[] = {{15, 0.8f}, {30, 1.0f}, {45, 0.8f}, {52, 0.893f}};
    int at = 0;
    for (const auto& s : samples) {
        Step(s.frame - at);
        at = s.frame;
        EXPECT_NEAR(sprite->GetColor().a, s.alpha, 0.015f) << "frame " << s.frame;
        EXPECT_TRUE(Shown("Props/Glass"));
    }
    Step(62 - at);
    EXPECT_FALSE(Shown("Props/Glass")) << "hidden after the blink";
    Step(60);
    EXPECT_LT(Find("Props/LineStandIn")->GetTransform().Position().y, 0.2f) << "the line falls through where it stood";
}

TEST_F(SwitchAndBlinkTest, ABlinkCutShortByTheLevelGoingHidesNothing) {
    Place("SwitchAndBlink");
    SceneObject* other = Find("Props/Ball");
    Get<TriggerBlink>("Props/Glass")->HideObj = other;
    Get<TriggerBlink>("Props/Glass")->Blink();
    Step(20);
    Destroy(Find("Props/Glass"));
    Step(80);
    EXPECT_TRUE(other->ActiveSelf());
}

}  // namespace
}  // namespace lg::test
