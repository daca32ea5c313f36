// The callback proxies: answers fired from a native thread reach the game's
// callbacks on the main thread during the next frame, in order; one-shot
// slots are used once, kept slots stay.

#include <gtest/gtest.h>

#include <thread>

#include "SDK/Bridge/AndroidAdCallbacks.h"
#include "SDK/Bridge/AndroidListenerCallbacks.h"
#include "SDK/Bridge/AndroidProxyCallback.h"
#include "tests/SDK/BridgeFixture.h"

namespace lg::test {
namespace {

using S = ORVSDKCallback;
using K = RecordingNativeSdk;

class CallbackProxyTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        mMain = std::this_thread::get_id();
        // The proxies are made directly and not handed to the SDK, so a test drives them through
        // `FireOn` with the event name and arguments of its choice.
        init = std::make_shared<AndroidProxyCallback>();
        reward = std::make_shared<AndroidRewardADORVAdCallback>();
        inter = std::make_shared<AndroidInterADORVAdCallback>();
        banner = std::make_shared<AndroidBannerADORVAdCallback>();
        common = std::make_shared<AndroidORVCommonCalllback>();
        source = std::make_shared<AndroidORVUserSourceCalllback>();
        sourceCampaign = std::make_shared<AndroidORVUserSourceCalllbackWithCampaignName>();
        switches = std::make_shared<AndroidFunctionSwitchCalllback>();
    }
    /// Notes `what`, failing the test when it runs off the main thread.
    void Note(const std::string& what) {
        // Compares with the thread that ran `SetUp()`. The entry is added even on a mismatch, so
        // the order check still has a full list.
        EXPECT_EQ(std::this_thread::get_id(), mMain) << what << " ran off the main thread";
        log.push_back(what);
    }

    std::shared_ptr<NativeProxy> init, reward, inter, banner, common, source, sourceCampaign, switches;
    std::vector<std::string> log;

private:
    std::thread::id mMain;
};

// Ten slots are filled, then eleven answers are fired over seven proxies before a single `Step()`.
// The log must come out in firing order across the proxies, not grouped by proxy.
TEST_F(CallbackProxyTest, EveryAnswerRunsOnTheMainThreadInTheNextFrameInOrder) {
    S::initCallback = [&] { Note("init"); };
    S::gameFocusCallback = [&](bool focused) { Note(focused ? "resume" : "pause"); };
    S::rewardResultCallback = [&](bool r) { Note(r ? "paid" : "unpaid"); };
    S::rewardShowFailedCallback = [&] { Note("reward show failed"); };
    S::rewardClickCallback = [&] { Note("click"); };
    S::interstitialDoneCallback = [&] { Note("interstitial done"); };
    S::commonCallback = [&](CommonCallbackCode c, const std::string& m) { Note(std::to_string(int(c)) + " " + m); };
    S::userSourceCallback = [&](bool organic, const std::string& s) { Note("source " + s + (organic ? " organic" : "")); };
    S::userSourceWithCampaignCallback = [&](bool, const std::string& s, const std::string& c) { Note("source " + s + " " + c); };
    S::functionSwitchCallback = [&](FunctionType t, bool on) { Note(ORVEnumName(t) + (on ? " on" : " off")); };

    // True means that the proxy took the event; the callback itself has not run yet. The init
    // proxy also carries pause and resume, each under two names: `pauseGame` or `onPause`, and
    // `onResume` or `resumeGame`.
    EXPECT_TRUE(K::FireOn(init, "onInitSuccess"));
    EXPECT_TRUE(K::FireOn(init, "pauseGame"));
    EXPECT_TRUE(K::FireOn(init, "onResume"));
    EXPECT_TRUE(K::FireOn(reward, "onClicked"));
    EXPECT_TRUE(K::FireOn(reward, "onReward", {"done", int32_t(0), true}));
    EXPECT_TRUE(K::FireOn(reward, "onShowFail", {int32_t(3), "no fill"}));
    EXPECT_TRUE(K::FireOn(inter, "onClosed"));
    EXPECT_TRUE(K::FireOn(common, "onCall", {int32_t(990001), "fetched"}));
    EXPECT_TRUE(K::FireOn(source, "onResult", {true, "organic"}));
    EXPECT_TRUE(K::FireOn(sourceCampaign, "onResult", {false, "ads", "spring"}));
    EXPECT_TRUE(K::FireOn(switches, "onFunctionSwitchResult", {"Function_wangz", true}));
    EXPECT_TRUE(log.empty()) << "nothing runs before the frame";

    Step();
    const std::vector<std::string> expected = {"init", "pause", "resume", "click", "paid", "reward show failed",
                                               "interstitial done", "990001 fetched", "source organic organic",
                                               "source ads spring", "Function_wangz on"};
    EXPECT_EQ(log, expected);
}

// The first answer empties the init slot, so the later `onInitSuccess` finds nothing to run. The
// common slot was not filled in this test, and its answer ends the same way. Neither counts as a
// warning or an error.
TEST_F(CallbackProxyTest, OneShotSlotsRunOnceAndASecondAnswerIsALogLineOnly) {
    int inits = 0;
    S::initCallback = [&] { ++inits; };
    K::FireOn(init, "onInitFail");
    Step();
    EXPECT_EQ(inits, 1) << "failure runs the init callback like success";
    EXPECT_FALSE(S::initCallback);

    LogCapture capture;
    K::FireOn(init, "onInitSuccess");
    K::FireOn(common, "onCall", {int32_t(990001), "late"});
    Step();
    EXPECT_EQ(inits, 1);
    EXPECT_TRUE(capture.Contains("no init callback is waiting"));
    EXPECT_TRUE(capture.Contains("no common callback is waiting"));
    EXPECT_EQ(capture.Count(LogLevel::Error) + capture.Count(LogLevel::Warning), 0);
}

// The first `onReward` uses up the result slot, so the second, which would pay, is dropped and
// `paid` does not appear. The show-failed slot is separate and still runs afterwards; the click
// slot stays filled and runs for both clicks.
TEST_F(CallbackProxyTest, ARewardResultLeavesTheShowFailedSlotAndClicksAreKept) {
    std::vector<std::string> seen;
    S::rewardResultCallback = [&](bool r) { seen.push_back(r ? "paid" : "unpaid"); };
    S::rewardShowFailedCallback = [&] { seen.push_back("failed"); };
    S::rewardClickCallback = [&] { seen.push_back("click"); };
    K::FireOn(reward, "onClicked");
    K::FireOn(reward, "onReward", {"closed", int32_t(0), false});
    K::FireOn(reward, "onReward", {"again", int32_t(0), true});
    K::FireOn(reward, "onClicked");
    K::FireOn(reward, "onShowFail", {int32_t(1), "late"});
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "unpaid", "click", "failed"}));
    EXPECT_TRUE(S::rewardClickCallback);
}

TEST_F(CallbackProxyTest, InterstitialShowFailuresCloseOnceWithALineForEachCode) {
    LogCapture capture;
    std::vector<std::string> lines;
    for (int32_t code : {59, 58, 7}) {
        int closed = 0;
        S::interstitialDoneCallback = [&] { ++closed; };
        // Cleared for each code so that the line index below counts within this round. Of the two
        // failures fired next, the second finds the slot empty and `closed` stays at 1.
        capture.Clear();
        K::FireOn(inter, "onShowFail", {code, "x"});
        K::FireOn(inter, "onShowFail", {code, "x"});
        Step();
        EXPECT_EQ(closed, 1) << code;
        // `at(1)` takes the second line of the round and throws if there are fewer. The
        // comparisons below need that line to differ between 59, 58 and 7.
        lines.push_back(capture.Lines().at(1).text);
    }
    EXPECT_NE(lines[0], lines[1]);
    EXPECT_NE(lines[1], lines[2]);
    EXPECT_NE(lines[0], lines[2]);
}

// The slot has to be emptied before its callback runs. Emptied afterwards, it would lose the
// second callback, which the first one stores while running, and the next `onClosed` would do
// nothing.
TEST_F(CallbackProxyTest, ACallbackStoredWhileItsSlotRunsIsKeptForTheNextAnswer) {
    std::vector<std::string> seen;
    S::interstitialDoneCallback = [&] {
        seen.push_back("first");
        S::interstitialDoneCallback = [&] { seen.push_back("second"); };
    };
    K::FireOn(inter, "onClosed");
    Step();
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    K::FireOn(inter, "onClosed");
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(S::interstitialDoneCallback);
}

// Assigning to the slot destroys the function stored in it, so a copy must be what runs. Without
// one, reading `state` after the assignment would touch a freed capture.
TEST_F(CallbackProxyTest, AKeptCallbackThatReplacesItselfFinishesAsItBegan) {
    auto state = std::make_shared<std::string>("old");
    std::vector<std::string> seen;
    S::gameFocusCallback = [state, &seen](bool) {
        S::gameFocusCallback = [&seen](bool) { seen.push_back("new"); };
        seen.push_back(*state);  // its own captures still live
    };
    // Drops the test's own reference, leaving the stored callback as the owner of the text.
    state.reset();
    K::FireOn(init, "onPause");
    // Fired before the same `Step()`, yet it runs the new callback: the slot is read when an
    // answer runs, not when it is fired.
    K::FireOn(init, "resumeGame");
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"old", "new"}));
}

TEST_F(CallbackProxyTest, FunctionSwitchKeysParseByNameOrNumberAndTheSlotStays) {
    std::vector<std::string> seen;
    S::functionSwitchCallback = [&](FunctionType t, bool on) { seen.push_back(ORVEnumName(t) + (on ? "+" : "-")); };
    LogCapture capture;
    // A key is an exact name or a number: `3` gives `Function_IP`. The wrong letter case, the
    // unknown 99 and the empty text run nothing, so these six keys make three entries, and the
    // answer after the loop adds `Function_IP-`.
    for (const char* key : {"Function_IP", "3", "function_ip", "99", "", "Function_other3"})
        K::FireOn(switches, "onFunctionSwitchResult", {key, true});
    K::FireOn(switches, "onFunctionSwitchResult", {"Function_IP", false});
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"Function_IP+", "Function_IP+", "Function_other3+", "Function_IP-"}));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3) << "one line for each key that names no switch";
}

// Three kinds of misfit: a number where the text belongs and the reverse, the last argument left
// out, and an event name the interface does not have. Each returns false with a warning and leaves
// the result slot alone.
TEST_F(CallbackProxyTest, AnswersThatDoNotFitTheInterfaceAreIgnored) {
    int results = 0;
    S::rewardResultCallback = [&](bool) { ++results; };
    LogCapture capture;
    EXPECT_FALSE(K::FireOn(reward, "onReward", {int32_t(0), "msg", true}));
    EXPECT_FALSE(K::FireOn(reward, "onReward", {"msg", int32_t(0)}));
    EXPECT_FALSE(K::FireOn(reward, "onRewarded"));
    Step();
    EXPECT_EQ(results, 0);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(K::FireOn(banner, "onShowFail", {int32_t(2), "none"})) << "banner events are log lines";
}

}  // namespace
}  // namespace lg::test
