// Press feedback and the heartbeat loop on buttons built from templates: the
// squash's shape frame by frame, restarts, the listener kept apart from the
// screen's, and the endless rock and breathe.

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Game/UI/Widgets/ButtonClickAnim.h"
#include "Game/UI/Widgets/TweenLoopAnim.h"
#include "WidgetTemplates.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Builds small scenes from text, presses a button or lets a loop run, and compares the transform's
// scale and rotation with the expected shape after a counted number of frames. The press tests
// call Build first, since it puts the click type in place of %TYPE% and fills the canvas, play and
// button pointers the rest relies on. Time moves on only through Step, at 60 frames a second, so a
// value read without a Step shows what a call did at once. The loop test builds its own object and
// needs no press.
constexpr const char* kButton = R"({
  "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ],
  "children": [ { "name": "Play", "components": [
      { "type": "RectTransform" }, { "type": "Image" }, { "type": "Button" },
      { "type": "ButtonClickAnim", "clcikType": "%TYPE%" } ] } ] })";

class ButtonClickAnimTest : public WorldTest {
protected:
    // Returns nothing because the ASSERT macros can only be used in a void function.
    void Build(const std::string& type) {
        std::string json = kButton;
        // 6 is the length of the placeholder %TYPE%.
        json.replace(json.find("%TYPE%"), 6, type);
        canvas = BuildFromText(json);
        ASSERT_TRUE(canvas);
        play = canvas->FindChild("Play");
        ASSERT_TRUE(play);
        button = play->GetComponent<Button>();
        Step();
    }
    float ScaleX() const { return play->GetTransform().LocalScale().x; }
    /// The scale each frame until the squash is over.
    std::vector<float> Samples(int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            // The step comes before the reading, so the first sample is one frame after the press
            // and not the untouched scale.
            Step();
            out.push_back(ScaleX());
        }
        return out;
    }

    SceneObject* canvas = nullptr;
    SceneObject* play = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonClickAnimTest, JellySquashesFirstSpringsBackSmoothlyAndSettlesAtOne) {
    Build("Jelly");
    button->Click();
    // Six frames more than the squash lasts, so the last sample is taken after its end.
    std::vector<float> s = Samples(30);
    // 0.4 s is 24 frames; the tween starts the frame after the press.
    EXPECT_LT(s[0], 1.0f) << "the first move is a squash";
    float lowest = *std::min_element(s.begin(), s.end());
    float highest = *std::max_element(s.begin(), s.end());
    EXPECT_LT(lowest, 0.85f);
    EXPECT_GT(highest, 1.0f) << "it springs back past its size";
    // The top is 1 + 0.2 * 0.5 = 1.1; the 1e-4 leaves room for float rounding.
    EXPECT_LE(highest, 1.0f + 0.2f * 0.5f + 1e-4f) << "the swing back is the elasticity's share";
    float prev = 1.0f;
    int crossings = 0;
    for (float v : s) {
        EXPECT_LE(std::fabs(v - prev), 0.1f) << "no frame jumps by half the squash: smooth at 60 fps";
        // The product is negative when two neighbouring samples lie on opposite sides of 1: 0.95
        // then 1.02 gives -0.05 * 0.02. A sample of exactly 1 gives 0 and is not counted, so the
        // start and the settled end add no crossing.
        if ((prev - 1.0f) * (v - 1.0f) < 0) ++crossings;
        prev = v;
    }
    EXPECT_LE(crossings, ButtonClickAnim::JellyHalfSwings());
    EXPECT_FLOAT_EQ(s.back(), 1.0f);
    EXPECT_FALSE(Tweens::IsTweening(play));
}

TEST_F(ButtonClickAnimTest, ASecondPressRestartsTheSquashFromOne) {
    Build("Jelly");
    button->Click();
    Step(4);
    // Makes sure the second press falls inside a running squash; otherwise the check for 1 after
    // it would prove nothing.
    ASSERT_NE(ScaleX(), 1.0f);
    button->Click();
    // No Step since the press, so the reset happens within the click itself.
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f) << "the press stops the running squash and starts from 1";
    std::vector<float> again = Samples(30);
    EXPECT_LT(again[0], 1.0f);
    EXPECT_FLOAT_EQ(again.back(), 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u) << "the first squash did not run on";
}

TEST_F(ButtonClickAnimTest, NoneStopsTweensOnTheTransformAndPlaysNothing) {
    Build("None");
    Tweens::Scale(play->GetTransform(), 2.0f, 1.0f);
    Step(10);
    // Kept as the reference: a tween left running would move on from here in the next 30 frames,
    // and a completed one would have jumped to its end.
    float mid = ScaleX();
    ASSERT_GT(mid, 1.0f);
    button->Click();
    Step(30);
    EXPECT_FLOAT_EQ(ScaleX(), mid) << "stopped where it was, not completed, no squash";
}

TEST_F(ButtonClickAnimTest, HidingTheButtonRemovesOnlyItsOwnListener) {
    Build("Jelly");
    int screenClicks = 0;
    button->AddListener([&] { ++screenClicks; });
    // One is the widget's own handler, the other the screen's.
    ASSERT_EQ(button->ClickEvent().ListenerCount(), 2u);

    play->SetActive(false);
    EXPECT_EQ(button->ClickEvent().ListenerCount(), 1u) << "the screen's binding stays";
    play->SetActive(true);
    EXPECT_EQ(button->ClickEvent().ListenerCount(), 2u) << "its own handler is back, once";

    button->Click();
    EXPECT_EQ(screenClicks, 1) << "a re-shown button still does its job";
    Step();
    EXPECT_LT(ScaleX(), 1.0f) << "and still squashes";

    // Hidden with its screen (a parent), many times over: never doubled.
    for (int i = 0; i < 3; ++i) {
        // Hiding the parent leaves the button's own active flag set, so the handler must follow
        // the state in the hierarchy and not just SetActive on the button.
        canvas->SetActive(false);
        canvas->SetActive(true);
    }
    EXPECT_EQ(button->ClickEvent().ListenerCount(), 2u);
}

TEST_F(ButtonClickAnimTest, ScreensThatRebindOnShowAreNotDisturbed) {
    // A screen removes all of its code listeners when it hides and binds
    // them again when shown; the squash comes back with the activation.
    Build("Jelly");
    int clicks = 0;
    auto show = [&] {
        play->SetActive(true);
        button->AddListener([&] { ++clicks; });
    };
    auto hide = [&] {
        // This takes the widget's handler away as well, before the button is hidden. The widget
        // then finds nothing of its own to remove, and must still add its handler at the next
        // activation.
        button->RemoveAllListeners();
        play->SetActive(false);
    };
    show();
    hide();
    show();
    button->Click();
    // One and not two: the listener from the first show went with the hide.
    EXPECT_EQ(clicks, 1);
    Step();
    EXPECT_LT(ScaleX(), 1.0f);
}

class TweenLoopAnimTest : public WorldTest {};

TEST_F(TweenLoopAnimTest, HeartBeatRocksAndBreathesForEver) {
    SceneObject* object = BuildFromText(R"({ "name": "Badge", "components": [
        { "type": "TweenLoopAnim", "loopAnimType": "HeartBeat" } ] })");
    ASSERT_TRUE(object);
    Transform& t = object->GetTransform();
    // Read before any Step: the loop takes its starting pose when the object is built.
    EXPECT_FLOAT_EQ(t.LocalRotation(), -10.0f);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0.8f);
    struct Case {
        int frames;  // more frames
        float rotation;
        float scale;
    };
    // Half a period (0.5 s, 30 frames) each way, for ever.
    const Case cases[] = {{30, 10, 1}, {30, -10, 0.8f}, {15, 0, 0.9f}, {15, 10, 1}, {30 * 20, 10, 1}};
    // The frames add up over the cases: 30 is the far end, 60 the start again, 75 halfway, 90 the
    // far end. The last case ends at 690 frames, 23 half periods; an odd number, so the far end
    // once more.
    for (const Case& c : cases) {
        Step(c.frames);
        EXPECT_NEAR(t.LocalRotation(), c.rotation, 0.05f) << "after " << c.frames;
        EXPECT_NEAR(t.LocalScale().x, c.scale, 0.005f);
        EXPECT_NEAR(t.LocalScale().y, c.scale, 0.005f);
    }
    EXPECT_TRUE(Tweens::IsTweening(object));
}

}  // namespace
}  // namespace lg::test
