// The module's widgets on the game's fixed overlay, on their real templates:
// the level bar at each stage of a block (its continuation runs exactly
// once, also when its tween is killed or the bar goes mid-pass), the entry
// buttons, and the intro movie with its skip button.

#include <gtest/gtest.h>

#include "Engine/Core/MainThread.h"
#include "Engine/Core/Resources.h"
#include "Engine/Core/World.h"
#include "Engine/Template/Template.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/UI/Bonus/MMOUIBonusGeneral.h"
#include "MMO/UI/Screens/MMOUIInviteVerify.h"
#include "MMO/UI/Screens/MMOUIMain.h"
#include "MMO/UI/Screens/MMOUITop.h"
#include "MMO/UI/Widgets/MMOBtns.h"
#include "MMO/UI/Widgets/MMOLevelBar.h"
#include "MMO/UI/Widgets/MMOLevelSpot.h"
#include "MMO/UI/Widgets/MMOMovie.h"
#include "MMO/UI/Widgets/MMOMovieScenes.h"
#include "MMOScreenFixture.h"

namespace lg::test {
namespace {

// Places the module's widgets on a canvas of the test's own and drives them by frames and clicks.
// The set-up brings the module past its loading screen with a registered user, and Make then loads
// a widget's template and instantiates it under that overlay. Some tests call a widget directly;
// others hand it to the module through SetMMOUI and watch which screens open. Callbacks are
// counted, since a flow that waits on a widget must go on exactly once.
class MMOOverlayWidgetsTest : public MMOScreenTest {
protected:
    // The user is registered before the module starts, so start-up already sees a player with
    // access. FinishLoading then closes the loading screen, so that it does not lie over the
    // widgets under test.
    void SetUp() override {
        MMOScreenTest::SetUp();
        MakeRegisteredUser();
        StartModule();
        FinishLoading();
        overlay = SceneObject::Create("Overlay");
        overlay->AddComponent<RectTransform>();
        overlay->AddComponent<Canvas>();
    }
    // A template that fails to load is reported with the loader's error and gives null, as does a
    // template whose root object lacks the component T.
    template <typename T>
    T* Make(const char* path) {
        std::string error;
        auto tpl = Resources::Load<Template>(path, &error);
        EXPECT_TRUE(tpl) << error;
        SceneObject* made = tpl ? tpl->Instantiate(overlay) : nullptr;
        return made ? made->GetComponent<T>() : nullptr;
    }
    SceneObject* overlay = nullptr;
};

TEST_F(MMOOverlayWidgetsTest, TheBarShowsItsBlockWithASpotEveryFiveLevels) {
    MMOLevelBar* bar = Make<MMOLevelBar>("MMO/Prefabs/Parts/LevelBar");
    ASSERT_TRUE(bar);
    struct Case {
        int level, start, end;
        std::vector<int> spots;
        float fill;
        int passed;
    };
    // A level in play is not yet won, so the fill is (level - 1 - start) / span: level 37 gives
    // (37 - 1 - 20) / 20 = 0.8, with the spots 25, 30 and 35 behind it. Level 20 still belongs to
    // the block that ends at 20, and 21 opens the next. Level 0 would come out negative and is
    // held at 0.
    const Case cases[] = {
        {1, 0, 20, {5, 10, 15, 20}, 0.0f, 0},
        {20, 0, 20, {5, 10, 15, 20}, 0.95f, 3},
        {21, 20, 40, {25, 30, 35, 40}, 0.0f, 0},
        {37, 20, 40, {25, 30, 35, 40}, 0.8f, 3},
        {0, 0, 20, {5, 10, 15, 20}, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The same bar is set up again for each row, so every round also replaces the previous
        // block's spots; the step lets the old ones go before they are counted.
        bar->InitBar(c.level, 20, 5);
        Step();
        EXPECT_TRUE(bar->Owner().ActiveSelf());
        EXPECT_EQ(bar->StartLevel(), c.start);
        EXPECT_EQ(bar->EndLevel(), c.end);
        EXPECT_EQ(bar->SpotLevels(), c.spots);
        EXPECT_NEAR(bar->Fill(), c.fill, 1e-5f);
        int passed = 0;
        for (const auto& spot : bar->Spots()) passed += spot->IsPassed();
        EXPECT_EQ(passed, c.passed);
        EXPECT_EQ(bar->Spots().size(), 4u) << "the spots of the last block are gone";
    }
    std::vector<float> xs;
    for (const auto& spot : bar->Spots()) xs.push_back(spot->GetComponent<RectTransform>()->AnchoredPosition().x);
    // Four spots share the track evenly, 225 units apart, with the last one at the right end: 420
    // - 3 * 225 = -255.
    EXPECT_EQ(xs, (std::vector<float>{-255, -30, 195, 420}));
    EXPECT_EQ(bar->Spots()[1]->Owner().FindChild("Text_Level")->GetComponent<Text>()->GetText(), "Lv.10");
}

TEST_F(MMOOverlayWidgetsTest, PassingALevelFillsTheBarAndTellsWhetherASpotWasReached) {
    MMOLevelBar* bar = Make<MMOLevelBar>("MMO/Prefabs/Parts/LevelBar");
    bar->InitBar(10, 20, 5);
    std::vector<bool> heard;
    bar->PassLevel(10, [&](bool reach) { heard.push_back(reach); });
    // Nine frames are 0.15 s, half of the fill, so the bar must be between 9/20 and 10/20. Twelve
    // more make 0.35 s, past its end.
    Step(9);
    EXPECT_GT(bar->Fill(), 0.45f);
    EXPECT_LT(bar->Fill(), 0.5f);
    EXPECT_TRUE(heard.empty()) << "the fill takes 0.3 s";
    Step(12);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.5f);
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_TRUE(bar->Spots()[1]->IsPassed());
    // Level 11 has no spot, so the continuation hears false although the bar fills just as before.
    bar->PassLevel(11, [&](bool reach) { heard.push_back(reach); });
    Step(30);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.55f);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(MMOOverlayWidgetsTest, TheContinuationRunsOnceWhenTheTweenIsKilledOrTheBarGoesMidPass) {
    MMOLevelBar* bar = Make<MMOLevelBar>("MMO/Prefabs/Parts/LevelBar");
    bar->InitBar(15, 20, 5);
    int heard = 0;
    bool reached = false;
    auto reach = [&](bool r) {
        ++heard;
        reached = r;
    };
    bar->PassLevel(15, reach);
    Step(5);
    // The tween is killed by its target, the fill image, five frames into the pass. The checks
    // follow without a step: the kill itself must run the continuation and put the bar at its end
    // value, 15/20.
    Tweens::Kill(bar->Owner().FindChild("Track/Fill")->GetComponent<Image>());
    EXPECT_EQ(heard, 1) << "a killed fill still ends the pass";
    EXPECT_TRUE(reached);
    EXPECT_FLOAT_EQ(bar->Fill(), 0.75f);
    Step(30);
    EXPECT_EQ(heard, 1);

    // A pass started while another runs ends that one first: each runs once.
    bar->PassLevel(16, reach);
    bar->PassLevel(20, reach);
    // Starting the pass for 20 has already ended the one for 16 within the call. Level 16 has no
    // spot, hence the false; the true for 20 comes when its own fill is done.
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(reached);
    Step(30);
    EXPECT_EQ(heard, 3);
    EXPECT_TRUE(reached);

    // The overlay goes while the fill runs (a scene change): the flow goes on at the next frame.
    bar->InitBar(24, 20, 5);
    bar->PassLevel(25, reach);
    Step(3);
    // The destruction takes effect during the next step, and the continuation is put off to the
    // frame after it. Run inside the teardown, it could reach objects that are just being
    // destroyed. 25 is a spot of the block 20 to 40, so the answer is still true.
    Destroy(&bar->Owner());
    Step();
    EXPECT_EQ(heard, 3) << "not inside the teardown";
    Step();
    EXPECT_EQ(heard, 4);
    EXPECT_TRUE(reached);
    Step(30);
    EXPECT_EQ(heard, 4);
}

TEST_F(MMOOverlayWidgetsTest, ABarWithoutARegisteredUserIsHiddenAndAnswersFalseAtOnce) {
    MMOLevelBar* bar = Make<MMOLevelBar>("MMO/Prefabs/Parts/LevelBar");
    std::vector<bool> heard;
    // InitBar was not called yet. A bar that cannot fill still has to answer, at once and with
    // false, or the flow waiting on it would stop for good.
    bar->PassLevel(5, [&](bool r) { heard.push_back(r); });
    EXPECT_EQ(heard, (std::vector<bool>{false})) << "never set up";
    MMOUserData::Instance().SetUsername("");
    bar->InitBar(5, 20, 5);
    EXPECT_FALSE(bar->Owner().ActiveSelf());
    bar->PassLevel(5, [&](bool r) { heard.push_back(r); });
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));

    // With the name back, a refusal can come from the span or the spot distance alone, and no
    // longer from the missing user.
    MMOUserData::Instance().SetUsername("builder_kid");
    bar->InitBar(5, 0, 5);
    EXPECT_FALSE(bar->Owner().ActiveSelf()) << "a span of 0 makes no bar";
    bar->InitBar(5, 20, 0);
    EXPECT_FALSE(bar->IsInited());
    bar->InitBar(5, 1000, 1000);
    EXPECT_TRUE(bar->IsInited()) << "spots closer than a unit apart still divide by nothing";
    EXPECT_EQ(bar->SpotLevels(), std::vector<int>{1000});
}

TEST_F(MMOOverlayWidgetsTest, AWonLevelOnASpotOpensTheLevelBonusThroughTheModule) {
    MMOLevelBar* bar = Make<MMOLevelBar>("MMO/Prefabs/Parts/LevelBar");
    // The level is set before the bar is handed to the module. 10 is a spot, so the pass reports a
    // reached spot and the module opens the level bonus.
    agent.level = 10;
    Module().SetMMOUI(nullptr, bar);
    int endOvers = 0;
    Module().EndGame([&](bool) { ++endOvers; }, false);
    EXPECT_FALSE(IsOpen<MMOUIBonusGeneral>()) << "the bar fills first";
    StepSeconds(0.35f);
    ASSERT_TRUE(IsOpen<MMOUIBonusGeneral>());
    EXPECT_EQ(Screen<MMOUIBonusGeneral>()->Type(), MMOBonusType::LevelProgress);
    Step(20);
    ASSERT_TRUE(Tap("MMOUIBonusGeneral/Panel/Button_No"));
    StepSeconds(0.4f);
    // The caller's continuation waits for the whole chain: the bar fills, the bonus opens, the
    // player declines and the screen closes. It must then have run once.
    EXPECT_EQ(endOvers, 1);
}

TEST_F(MMOOverlayWidgetsTest, TheEntryButtonsFollowAccessAndOpenTheModule) {
    MMOBtns* btns = Make<MMOBtns>("MMO/Prefabs/Parts/EntryButtons");
    Module().SetMMOUI(btns, nullptr);
    Step();
    EXPECT_TRUE(btns->RobuxButton()->Owner().ActiveSelf());
    EXPECT_TRUE(btns->SkinButton()->Owner().ActiveSelf());
    EXPECT_FALSE(btns->InvitationButton()->Owner().ActiveSelf()) << "a module user has no code to enter";
    // The agent records each event as text, so a count of 1 shows that the button's appearance was
    // reported and not repeated.
    EXPECT_EQ(agent.Count("Event Robux_Action RobuxAction=Robux_Show"), 1);
    EXPECT_EQ(agent.Count("Event Robux_Action RobuxAction=Skin_Show"), 1);

    ASSERT_TRUE(ui->Click("Overlay/MMOBtns/Button_MMOSkin"));
    EXPECT_TRUE(IsOpen<MMOUIMain>());
    EXPECT_TRUE(IsOpen<MMOUITop>());
    EXPECT_EQ(Screen<MMOUIMain>()->Part(), 1);
    EXPECT_EQ(enters, 1);

    // An organic player the publisher allows to enter a code sees only the code button.
    agent.mmoUser = false;
    agent.config["Invitable"] = "1";
    // The agent's answers changed after the buttons were set up, so the module has to work out
    // again which ones to show.
    Module().InitMMOUI();
    EXPECT_FALSE(btns->RobuxButton()->Owner().ActiveSelf());
    EXPECT_TRUE(btns->InvitationButton()->Owner().ActiveSelf());
    btns->OnClickInvitationCode();
    EXPECT_TRUE(IsOpen<MMOUIInviteVerify>());
}

TEST_F(MMOOverlayWidgetsTest, TheMovieShowsSkipAfterThreeSecondsAndEndsOnceByItselfOrBySkip) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played out");
        MMOMovie* movie = Make<MMOMovie>("MMO/Prefabs/MMOMovie");
        ASSERT_TRUE(movie);
        // The handle turns empty when the object is destroyed, which lets the test ask about it
        // later without touching the raw movie pointer.
        Handle<SceneObject> object(&movie->Owner());
        int overs = 0;
        movie->mDelOver = [&] { ++overs; };
        movie->Init();
        auto* scenes = movie->GetComponent<MMOMovieScenes>();
        Step();
        EXPECT_EQ(scenes->SceneCount(), 4);
        EXPECT_FALSE(movie->SkipButton()->Owner().ActiveSelf());
        StepSeconds(3.05f);
        EXPECT_TRUE(movie->SkipButton()->Owner().ActiveSelf());
        if (skip) {
            ASSERT_TRUE(ui->Click("Overlay/MMOMovie/Screen/Button_Skip"));
        } else {
            StepSeconds(6);
            EXPECT_EQ(scenes->CurrentScene(), 1) << "the second scene at 9 s";
            // The frames add up to 1 + 183 + 360 + 714 = 1258, or 20.97 s, just before the movie's
            // end at 21 s; the next 12 carry it over. The earlier check for the second scene falls
            // at 544 frames, 9.07 s.
            StepSeconds(11.9f);
            EXPECT_EQ(overs, 0);
            StepSeconds(0.2f);
        }
        EXPECT_EQ(overs, 1);
        Step();
        EXPECT_FALSE(object) << "the movie's object went";
        // Longer than the whole movie, so any call still timed from its start would come due in
        // this stretch.
        StepSeconds(22);
        EXPECT_EQ(overs, 1) << "no timed call of a gone movie runs";
    }
}

}  // namespace
}  // namespace lg::test
