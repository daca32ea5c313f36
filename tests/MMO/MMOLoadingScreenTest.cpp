// The loading screen that gates the game's start, on the module's real
// template: the bar's creep and its percentage, the first-start sign, the
// wait for the internet with its no-connection screen and the retry at the
// next focus, and a start-up that finishes once, whether the reward service
// answers or is down.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Net/InternetReachability.h"
#include "Engine/Platform/ApplicationFocus.h"
#include "Engine/UI/Text.h"
#include "MMO/Data/MMOUserData.h"
#include "MMO/Net/MMOAPIRequestManager.h"
#include "MMO/Net/MMORespond.h"
#include "MMO/UI/Screens/MMOUILoading.h"
#include "MMO/UI/Screens/MMOUINoConnection.h"
#include "MMOScreenFixture.h"

namespace lg::test {
namespace {

// Drives the loading screen frame by frame, at 60 frames a second, and reads the bar, the
// percentage and the sign back from the scene tree. The fixture's initOvers counter rises each
// time the module reports its start-up over, so the tests check both when it rises and that it
// stays at 1. A test sets the saved user data, the internet source and the service before
// StartModule, then steps time. StartGame lets the bar finish and the screen close, while Refocus
// stands for the player coming back from the background.
class MMOLoadingScreenTest : public MMOScreenTest {
protected:
    MMOUILoading& Loading() { return *Screen<MMOUILoading>(); }
    SceneObject* Sign() { return Screens().Owner().FindChild("MMOUILoading/FirstSign"); }
    std::string SignText() { return Sign()->FindChild("Text")->GetComponent<Text>()->GetText(); }
    std::string Percent() { return Screens().Owner().FindChild("MMOUILoading/Bar/Text_Percent")->GetComponent<Text>()->GetText(); }
    // The loss comes first so that the second call is a real change to focused; the fixture's
    // set-up already leaves the focus at true.
    static void Refocus() {
        ApplicationFocus::Change(false);
        ApplicationFocus::Change(true);
    }
};

TEST(MMOLoadingPercentTest, ThePercentageIsTheFillToATenthWithinTheBar) {
    // The last row matters for the clamp: NaN compares false with both bounds, so a plain min and
    // max test would let it through to the text. Whole percentages drop their decimal, as 0.93
    // gives 93% and not 93.0%.
    const std::pair<float, const char*> cases[] = {{0.955f, "95.5%"}, {0, "0%"},       {1, "100%"},
                                                   {1.2f, "100%"},    {-0.1f, "0%"},   {0.93f, "93%"},
                                                   {std::numeric_limits<float>::quiet_NaN(), "0%"}};
    for (auto [fill, shown] : cases) EXPECT_EQ(MMOUILoading::PercentText(fill), shown) << fill;
}

// Time is counted in whole frames: 1 + 300 + 288 makes 589 frames, or 9.82 s, just short of the
// bar's 10 s, and 18 more make 607, or 10.12 s, just past it.
TEST_F(MMOLoadingScreenTest, TheFirstStartCreepsForTenSecondsWithItsSignThenTheGameStartsOnce) {
    StartModule();
    ASSERT_TRUE(IsOpen<MMOUILoading>());
    Step();
    EXPECT_TRUE(Sign()->ActiveSelf()) << "the very first start shows its sign";
    EXPECT_EQ(SignText(), "Getting your rewards ready for the first time…");
    StepSeconds(5);
    // The bar aims at a point between 0.93 and 0.97, so half of it lies between 0.465 and 0.485;
    // the tolerance covers that spread and the one extra frame.
    EXPECT_NEAR(Loading().Fill(), 0.475f, 0.03f) << "halfway through the 10 s";
    EXPECT_EQ(Percent(), MMOUILoading::PercentText(Loading().Fill()));
    StepSeconds(4.8f);
    EXPECT_EQ(initOvers, 0) << "the game waits for the bar";
    StepSeconds(0.3f);
    EXPECT_EQ(initOvers, 1);
    EXPECT_GE(Loading().Fill(), MMOUILoading::kTargetMin);
    EXPECT_LE(Loading().Fill(), MMOUILoading::kTargetMax);
    EXPECT_TRUE(IsOpen<MMOUILoading>()) << "the bar waits at 93..97 % for the game's first start hook";

    // The game's main scene starts: the bar runs to 100 % in 0.5 s and the screen closes.
    const float from = Loading().Fill();
    Module().StartGame(nullptr);
    StepSeconds(0.25f);
    // 15 frames are half of the closing run, so half of the remaining way is done: from 0.95 the
    // bar stands near 0.975. The next 18 frames bring the run to 0.55 s, past its end.
    EXPECT_NEAR(Loading().Fill(), from + (1 - from) / 2, 0.02f);
    StepSeconds(0.3f);
    EXPECT_FALSE(IsOpen<MMOUILoading>());
    EXPECT_EQ(Percent(), "100%");
    EXPECT_TRUE(MMOUserData::Instance().HasFirstLoaded());
    Refocus();
    Step(3);
    EXPECT_EQ(initOvers, 1) << "the start-up runs once in a run";
}

TEST_F(MMOLoadingScreenTest, LaterStartsTakeOneSecondWithoutTheSign) {
    // Marks the first start as done before the module starts, which selects the short creep. The
    // checks then fall at 55 frames (0.92 s) and 67 frames (1.12 s), on either side of one second.
    MMOUserData::Instance().FinishLoading();
    StartModule();
    Step();
    EXPECT_FALSE(Sign()->ActiveSelf());
    StepSeconds(0.9f);
    EXPECT_EQ(initOvers, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(initOvers, 1);
}

TEST_F(MMOLoadingScreenTest, OfflineTheStartWaitsUntilAFocusWithInternetAndTheServiceDownStillFinishesIt) {
    MMOUserData::Instance().FinishLoading();
    bool online = false;
    // The source reads the local variable by reference, so setting online later changes the answer
    // without installing a new source.
    InternetReachability::SetSource([&] { return online; });
    StartModule();
    StepSeconds(1.2f);
    EXPECT_EQ(initOvers, 0) << "no internet: the game does not start";
    EXPECT_TRUE(Loading().IsWaitingNet());
    EXPECT_TRUE(Sign()->ActiveSelf());
    EXPECT_EQ(SignText(), "No internet connection.\nPlease connect, then come back to the game.");
    // Kept to compare after two more seconds: the fill must not move at all while the screen
    // waits, hence the float equality instead of a tolerance.
    const float stopped = Loading().Fill();
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Loading().Fill(), stopped) << "the bar stays where it stopped";

    // Back from the background, still offline: the no-connection screen.
    Refocus();
    Step(2);
    EXPECT_TRUE(IsOpen<MMOUINoConnection>());
    EXPECT_EQ(initOvers, 0);

    // Online again, but the reward service is down: the renewed login fails, and the game starts all the same.
    online = true;
    Refocus();
    // Checked without a step in between: the no-connection screen has to close within the focus
    // change itself.
    EXPECT_FALSE(IsOpen<MMOUINoConnection>());
    StepSeconds(0.5f);
    EXPECT_EQ(initOvers, 1);
    EXPECT_FALSE(Sign()->ActiveSelf());
    Refocus();
    StepSeconds(0.5f);
    EXPECT_EQ(initOvers, 1) << "a later renewed login starts nothing again";
    Module().StartGame(nullptr);
    StepSeconds(0.6f);
    EXPECT_FALSE(IsOpen<MMOUILoading>());
}

TEST_F(MMOLoadingScreenTest, OfflineThenOnlineWithTheServiceUpStartsOnceTheLoginAnswers) {
    UseLocalService();
    MMOUserData::Instance().FinishLoading();
    bool online = false;
    InternetReachability::SetSource([&] { return online; });
    StartModule();
    // The service answers in real time, so this test waits on conditions with StepUntil instead of
    // counting frames; each wait gives up after 5 s.
    ASSERT_TRUE(StepUntil([&] { return Loading().IsWaitingNet(); }));
    EXPECT_EQ(initOvers, 0);
    online = true;
    Refocus();
    ASSERT_TRUE(StepUntil([&] { return initOvers > 0; }));
    EXPECT_TRUE(MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>()) << "the renewed login answered";
    EXPECT_EQ(initOvers, 1);
}

TEST_F(MMOLoadingScreenTest, NotifyInitOverDoesNothingUnlessTheBarStoppedForTheInternet) {
    MMOUserData::Instance().FinishLoading();
    StartModule();
    Step();
    // Called one frame into the creep, when nothing waits for the internet. The call must neither
    // end the start-up early nor keep the bar from ending it at its normal time, which the count
    // of 1 after 1.1 s shows.
    Loading().NotifyInitOver();
    EXPECT_EQ(initOvers, 0) << "the bar is still creeping";
    StepSeconds(1.1f);
    EXPECT_EQ(initOvers, 1);
    FinishLoading();
    ASSERT_FALSE(IsOpen<MMOUILoading>());
    // The closed screen's object can still be reached through Loading(), so a late call like this
    // one has to be ignored by the screen itself.
    Loading().NotifyInitOver();
    EXPECT_EQ(initOvers, 1) << "a closed loading screen starts nothing";
}

}  // namespace
}  // namespace lg::test
