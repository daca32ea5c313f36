// The tutorial overlay through its real template, after the first
// registration: every step a tap inside its hole, while a tap outside the
// hole reaches nothing; the delayed steps; the claim; the end of the guide
// once. Then the edges: no daily reward to claim, a close while a step
// waits to show, an overlay without steps, and an input step.

#include <gtest/gtest.h>

#include "Engine/Core/Resources.h"
#include "Engine/Template/Template.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/UI/Screens/MMOGuideStep.h"
#include "MMO/UI/Screens/MMOUIDailyClaim.h"
#include "MMO/UI/Screens/MMOUIGuide.h"
#include "MMO/UI/Screens/MMOUIMain.h"
#include "MMO/UI/Screens/MMOUIRegister.h"
#include "MMO/UI/Screens/MMOUITip.h"
#include "MMO/UI/Screens/MMOUITop.h"
#include "MMOPartsFixture.h"

namespace lg::test {
namespace {

class MMOGuideScreenTest : public MMOPartsTest {
protected:
    /// A new module user at their first level start: the registration, then the tutorial.
    void RegisterAndOpenTheTutorial() {
        agent.mmoUser = true;
        StartModule();
        StepSeconds(10.1f);  // the first loading
        Module().StartGame([this] { ++started; });
        StepSeconds(0.6f);
        ASSERT_TRUE(IsOpen<MMOUIFirstFill>());
        ASSERT_TRUE(Type("MMOUIFirstFill/Frame/Input_Name", "builder_kid"));
        ASSERT_TRUE(Tap("MMOUIFirstFill/Frame/Button_Submit"));
        ASSERT_TRUE(IsOpen<MMOUIGuide>());
        StepSeconds(0.4f);
    }
    MMOUIGuide& Guide() { return *Screen<MMOUIGuide>(); }
    std::string StepPath(int i) { return "MMOUIGuide/Step" + std::to_string(i); }
    bool StepShown(int i) { return IsShown(StepPath(i)); }
    /// A tap inside step `i`'s hole (on its button).
    bool TapHole(int i) { return Tap(StepPath(i) + "/Button"); }
    /// The centre of a control under the canvas, in window pixels.
    Vec2 Center(const std::string& path) { return Find(path)->GetComponent<RectTransform>()->PixelCenter(); }
    bool InHole(int i, Vec2 pixel) {
        return Find(StepPath(i) + "/Focus")->GetComponent<RectTransform>()->PixelRect().Contains(pixel);
    }
    int started = 0;
};

TEST_F(MMOGuideScreenTest, TheWholeTutorialByTapsInsideTheHoleWhileTapsOutsideReachNothing) {
    RegisterAndOpenTheTutorial();
    EXPECT_TRUE(StepShown(0));
    EXPECT_EQ(started, 0) << "the level waits for the tutorial";
    int closes = 0;
    std::function<void()> over = Guide().DelClose;
    Guide().DelClose = [&closes, over] {
        ++closes;
        over();
    };

    // Step 0: outside the hole nothing happens; inside, the module's main screen opens.
    ui->TapAt({40, 40});
    ui->TapAt({680, 1240});
    EXPECT_EQ(Guide().StepIndex(), 0);
    EXPECT_FALSE(IsOpen<MMOUIMain>());
    ASSERT_TRUE(TapHole(0));
    EXPECT_TRUE(IsOpen<MMOUIMain>());
    EXPECT_TRUE(IsOpen<MMOUITop>());
    EXPECT_FALSE(StepShown(1)) << "step 1 waits half a second";
    StepSeconds(0.45f);
    EXPECT_FALSE(StepShown(1));
    StepSeconds(0.1f);
    ASSERT_TRUE(StepShown(1));

    // Step 1's hole lies over the daily block's open button; the main
    // screen's exit button, outside it, cannot be reached.
    const std::string open = std::string(kTasks) + "Daily/Button_Open";
    EXPECT_TRUE(InHole(1, Center(open)));
    EXPECT_FALSE(InHole(1, Center("MMOUIMain/Panel/Button_Exit")));
    ui->TapAt(Center("MMOUIMain/Panel/Button_Exit"));
    ui->TapAt(Center("MMOUIMain/Panel/Player/Button_Edit"));
    StepSeconds(0.4f);
    EXPECT_TRUE(IsOpen<MMOUIMain>());
    EXPECT_FALSE(IsOpen<MMOUIFill>());
    EXPECT_EQ(Guide().StepIndex(), 1);
    ASSERT_TRUE(TapHole(1));
    EXPECT_TRUE(IsOpen<MMOUIDailyClaim>());
    StepSeconds(0.55f);
    ASSERT_TRUE(StepShown(2));

    // Step 2: the claim, as if its button was pressed.
    EXPECT_TRUE(InHole(2, Center("MMOUIDailyClaim/Frame/Button_Claim")));
    ASSERT_TRUE(TapHole(2));
    EXPECT_EQ(agent.diamond, 300);
    EXPECT_EQ(MMOUIDailyClaim::OpenDailyRecord(), nullptr);
    StepSeconds(1.0f);
    EXPECT_FALSE(StepShown(3)) << "step 3 waits for the claim pop-up to go";
    StepSeconds(1.0f);
    EXPECT_FALSE(IsOpen<MMOUIDailyClaim>());
    ASSERT_TRUE(StepShown(3));

    // Step 3 shows the tasks; step 4 closes the main screen through its exit button's place.
    ASSERT_TRUE(TapHole(3));
    StepSeconds(0.35f);
    ASSERT_TRUE(StepShown(4));
    EXPECT_TRUE(InHole(4, Center("MMOUIMain/Panel/Button_Exit")));
    ASSERT_TRUE(TapHole(4));
    StepSeconds(0.55f);
    EXPECT_FALSE(IsOpen<MMOUIMain>());
    EXPECT_FALSE(IsOpen<MMOUITop>());
    ASSERT_TRUE(StepShown(5));

    // Step 5 ends it: recorded once, the level goes on once, the module is off.
    ASSERT_TRUE(TapHole(5));
    EXPECT_FALSE(IsOpen<MMOUIGuide>());
    EXPECT_TRUE(MMOUserData::Instance().IsGuideFinished());
    Guide().ExcuteByIndex(5);  // the last step's close once more
    StepSeconds(0.5f);
    EXPECT_EQ(closes, 1) << "the overlay closed once";
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Module().OnCount(), 0);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
    // It is not offered again.
    Module().StartGame([this] { ++started; });
    EXPECT_FALSE(IsOpen<MMOUIGuide>());
    EXPECT_EQ(started, 2);
}

TEST_F(MMOGuideScreenTest, WithoutADailyRewardToClaimTheTutorialGoesOn) {
    MMOUserData& data = MMOUserData::Instance();
    data.CheckTask();
    const MMOTaskRecord daily = *MMOUIDailyClaim::OpenDailyRecord();
    data.FinishTaskRecord(daily);
    data.RemoveTaskRecord(daily);
    RegisterAndOpenTheTutorial();
    ASSERT_TRUE(TapHole(0));
    StepSeconds(0.55f);
    ASSERT_TRUE(TapHole(1));
    EXPECT_FALSE(IsOpen<MMOUIDailyClaim>());
    StepSeconds(0.55f);
    ASSERT_TRUE(TapHole(2));
    EXPECT_EQ(agent.diamond, 0);
    StepSeconds(2.0f);
    for (int i = 3; i <= 5; ++i) {
        ASSERT_TRUE(StepShown(i)) << i;
        ASSERT_TRUE(TapHole(i));
        StepSeconds(0.6f);
    }
    EXPECT_FALSE(IsOpen<MMOUIGuide>());
    EXPECT_TRUE(data.IsGuideFinished());
    EXPECT_EQ(started, 1);
}

TEST_F(MMOGuideScreenTest, AStepWaitingToShowEndsWithTheOverlayAndAReopeningStartsAtTheFirst) {
    RegisterAndOpenTheTutorial();
    ASSERT_TRUE(TapHole(0));  // step 1 is due in half a second
    StepSeconds(0.2f);
    Screens().CloseUI<MMOUIGuide>();
    Screens().OpenUI<MMOUIGuide>();
    Step();
    EXPECT_TRUE(StepShown(0)) << "a reopening starts at the first step";
    EXPECT_EQ(Guide().StepIndex(), 0);
    ASSERT_TRUE(TapHole(0));  // step 1 is due half a second from now, not from the first tap
    StepSeconds(0.35f);
    EXPECT_FALSE(StepShown(1)) << "the show asked for before the close never comes";
    StepSeconds(0.2f);
    EXPECT_TRUE(StepShown(1));
    // Closed while a step waits: nothing shows later.
    ASSERT_TRUE(TapHole(1));
    Screens().CloseUI<MMOUIGuide>();
    StepSeconds(0.6f);
    EXPECT_FALSE(Find(StepPath(2))->ActiveSelf());
}

class MMOGuideFixtureTest : public MMOPartsTest {
protected:
    /// A tutorial overlay from a test template, under the module's canvas.
    MMOUIGuide* Make(const char* path) {
        agent.mmoUser = false;  // nothing of its own at the level start
        Start();
        std::string error;
        auto tpl = Resources::Load<Template>(path, &error);
        EXPECT_TRUE(tpl) << error;
        SceneObject* made = tpl ? tpl->Instantiate(&Screens().Owner()) : nullptr;
        if (!made) return nullptr;
        made->SetActive(false);
        MMOUIGuide* guide = made->GetComponent<MMOUIGuide>();
        guide->DelClose = [this] { ++closes; };
        made->SetActive(true);
        return guide;
    }
    int closes = 0;
};

TEST_F(MMOGuideFixtureTest, AnOverlayWithoutStepsFinishesTheGuideAtOnce) {
    MMOUserData::Instance().FinishFirstSubmit();
    MMOUIGuide* guide = Make("MMOParts/GuideEmpty");
    ASSERT_TRUE(guide);
    EXPECT_FALSE(MMOUserData::Instance().IsGuideFinished());
    guide->OnOpen();
    EXPECT_FALSE(guide->IsOpened());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(MMOUserData::Instance().IsGuideFinished());
}

TEST_F(MMOGuideFixtureTest, AnInputStepKeepsAnEmptyNameAndTakesACleanOne) {
    MMOUIGuide* guide = Make("MMOParts/GuideInput");
    ASSERT_TRUE(guide);
    Module().SetIsOn(true);  // a toast needs the module's screens on
    guide->OnOpen();
    Step();
    SceneObject* input = guide->Owner().FindChild("Name/Input");
    ASSERT_TRUE(input && input->ActiveInHierarchy());
    InputField* field = input->GetComponent<InputField>();
    field->SetText("   ");
    field->Focus();
    field->EndEdit();
    EXPECT_EQ(guide->StepIndex(), 0);
    EXPECT_TRUE(IsOpen<MMOUITip>());
    EXPECT_EQ(Screen<MMOUITip>()->Tip(), "Please enter your Roblox user name.");
    field->SetText("sky walker\n");
    field->Focus();
    field->EndEdit();
    EXPECT_EQ(guide->Step(0)->GetComponent<MMOGuideInput>()->InputStr(), "skywalker");
    EXPECT_EQ(guide->StepIndex(), 1);
    // The tap step waits its two seconds.
    StepSeconds(1.9f);
    EXPECT_FALSE(guide->Owner().FindChild("Tap")->ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(guide->Owner().FindChild("Tap")->ActiveSelf());
}

}  // namespace
}  // namespace lg::test
