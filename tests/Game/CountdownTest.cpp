// The countdown label: whole seconds up, TimerEnd on the frame that reaches the end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Text.h"
#include "Game/Referee/Countdown.h"
#include "support/EventTally.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Runs a countdown on a text label frame by frame, recording what the label shows and how often
// TimerEnd is raised. Label and timer sit on one object, and the text starts as "9" so that the
// emptied label is a visible change. Listeners are cleared before and after each test, so none
// carry over.
class CountdownTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        EventUtil::Clear();
        SceneObject* label = SceneObject::Create("Countdown");
        text = label->AddComponent<Text>();
        text->SetText("9");
        countdown = label->AddComponent<Countdown>();
        Step();
    }
    void TearDown() override {
        WorldTest::TearDown();
        EventUtil::Clear();
    }
    Text* text = nullptr;
    Countdown* countdown = nullptr;
};

TEST_F(CountdownTest, ThreeSecondsRead321AndEndOnTheLastFrame) {
    EXPECT_FALSE(text->Enabled()) << "hidden until started";
    EXPECT_EQ(text->GetText(), "");
    EventTally tally({GameEventID::TimerEnd});
    countdown->SetTimer(3, 0);
    EXPECT_TRUE(text->Enabled());
    std::vector<std::string> labels;
    int frames = 0;
    // A label is kept when it differs from the last one kept, so a run of frames showing "3"
    // becomes one entry. The limit of 400 frames ends the loop if TimerEnd does not come.
    while (tally.Count(GameEventID::TimerEnd) == 0 && frames < 400) {
        Step();
        ++frames;
        if (text->Enabled() && (labels.empty() || labels.back() != text->GetText())) labels.push_back(text->GetText());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(frames, 180) << "3 s of 1/60 s frames";
    EXPECT_FALSE(text->Enabled()) << "the frame that reaches the end hides the label";
    EXPECT_FALSE(countdown->isRunning);
    Step(60);
    EXPECT_EQ(tally.Count(GameEventID::TimerEnd), 1);
}

}  // namespace
}  // namespace lg::test
