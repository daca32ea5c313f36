// Pooled timers: exact frames, seconds with time scale, kill and reuse.

#include <gtest/gtest.h>

#include "Framework/Timer/Timer.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Tests arm timers, step the world a known number of frames and compare the log in `events` with
// exact "name@frame" texts. The expected numbers follow one pattern: a timer armed in frame f
// starts in frame f+1 and counts its wait from there.
class TimerTest : public WorldTest {
protected:
    std::vector<std::string> events;
    // The frame number is read when the callback runs, not when Note is called, so one entry shows
    // both what ran and when.
    TimerCallBack Note(std::string what) {
        return TimerCallBack([this, what] { events.push_back(what + "@" + std::to_string(Time::FrameCount())); });
    }
};

// At 60 frames a second, 0.5 s is 30 frames after the start in frame 1, so 31. Scale 2 halves the
// wait to 15 frames (16), and 0.25 s at scale 0.5 takes 30 again. Zero seconds still waits one
// frame: 2.
TEST_F(TimerTest, SecondsTimerFiresOneFramePlusItsTime) {
    struct Case {
        float seconds, scale;
        const char* expected;
    };
    for (Case c : {Case{0.0f, 1.0f, "fired@2"}, Case{0.5f, 1.0f, "fired@31"}, Case{0.5f, 2.0f, "fired@16"},
                   Case{0.25f, 0.5f, "fired@31"}}) {
        // Restart puts the frame count back to 0, which the expected numbers rely on. The log
        // belongs to the fixture and has to be cleared separately.
        Restart();
        events.clear();
        GetWorld().SetTimeScale(c.scale);
        Timer::Creator(c.seconds, Note("fired"));
        Step(100);
        EXPECT_EQ(events, (std::vector<std::string>{c.expected})) << c.seconds << "s at scale " << c.scale;
    }
}

TEST_F(TimerTest, FramesTimerFiresAfterOnePlusNFramesAndFreesOneLater) {
    Step(10);
    Timer* t = Timer::GetTimer();
    t->SetCallBack(Note("fired"))->OnStart(Note("start"))->OnAwake(Note("awake"))->OnDestroy(Note("destroy"));
    // The second argument runs at once, inside this call, hence "created@10" before any step. The
    // wait then runs from frame 11 to 11 + 3 = 14.
    t->SetTimerFrames(3, Note("created"));
    EXPECT_EQ(t->myself(), t);
    Step(4);
    EXPECT_EQ(events, (std::vector<std::string>{"created@10", "awake@11", "start@11", "fired@14"}));
    EXPECT_EQ(t->myself(), t) << "in use until one frame after firing";
    EXPECT_NE(Timer::GetTimer(), t) << "not handed out while in use";
    Step();
    EXPECT_EQ(events.back(), "destroy@15");
    EXPECT_EQ(t->myself(), nullptr);
}

TEST_F(TimerTest, PoolHandsOutFreeTimersInPoolOrder) {
    Timer* a = Timer::Creator(0, {});
    Timer* b = Timer::Creator(0, {});
    ASSERT_NE(a, b);
    EXPECT_LT(a->id(), b->id());
    Step(3);
    // GetTimer alone does not reserve a timer: the Creator call below still receives a, and only
    // then does the search move on to b.
    EXPECT_EQ(Timer::GetTimer(), a) << "the lowest free index first";
    Timer::Creator(0, {});  // takes a
    EXPECT_EQ(Timer::GetTimer(), b);
}

TEST_F(TimerTest, AReusedTimerCarriesNothingOver) {
    Timer* t = Timer::GetTimer();
    t->SetCallBack(Note("old"))->OnDestroy(Note("old-destroy"));
    t->SetEnabled(false);
    t->SetTimerFrames(1);
    t->Kill();
    // Drops whatever Kill itself may have logged, so that the final check sees only what happens
    // after the reuse.
    events.clear();
    Timer* again = Timer::Creator(0, Note("new"));
    ASSERT_EQ(again, t);
    EXPECT_TRUE(again->IsEnabled()) << "enabled is reset on reuse";
    Step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"new@2"}));
}

TEST_F(TimerTest, KillWhileArmedStopsItForGood) {
    Timer* t = Timer::Creator(0.1f, Note("fired"));
    t->Kill();
    Step(30);
    EXPECT_TRUE(events.empty());
}

// Both uses fall in frame 0. A start left pending from the first use would show as a second awake
// entry or an earlier firing; the expected log has one awake in frame 1 and the firing at 1 + 2 =
// 3.
TEST_F(TimerTest, KilledAndReusedInOneFrameStartsOnlyOnce) {
    Timer* t = Timer::GetTimer();
    t->OnAwake(Note("awake-old"));
    t->SetTimerFrames(2);
    t->Kill();
    Timer* again = Timer::GetTimer();
    ASSERT_EQ(again, t);
    again->OnAwake(Note("awake"))->SetCallBack(Note("fired"));
    again->SetTimerFrames(2);
    Step(5);
    EXPECT_EQ(events, (std::vector<std::string>{"awake@1", "fired@3"}));
}

TEST_F(TimerTest, ADisabledTimerWaitsForEnabled) {
    Timer* t = Timer::GetTimer();
    t->SetEnabled(false);
    t->SetCallBack(Note("fired"));
    t->SetTimerFrames(1);
    Step(10);
    EXPECT_TRUE(events.empty());
    // Enabled in frame 10, the timer fires in frame 11 and not 12: the frame before the start is
    // not waited for again, only the one counted frame.
    t->Enabled();
    Step(2);
    EXPECT_EQ(events, (std::vector<std::string>{"fired@11"}));
}

TEST_F(TimerTest, TimersSurviveASceneLoad) {
    ASSERT_TRUE(GetWorld().LoadSceneNow("Second"));
    Timer::Creator(0.1f, Note("fired"));
    GetWorld().LoadScene("Empty");
    Step(20);
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TimerTest, ACallbackMayStartTheNextTimer) {
    // The outer timer fires in frame 2 and arms the inner one there, which needs two more frames
    // of its own: 4.
    Timer::Creator(0, TimerCallBack([this] { Timer::Creator(0, Note("second")); }));
    Step(10);
    EXPECT_EQ(events, (std::vector<std::string>{"second@4"}));
}

// An owner's death suppresses the firing and the OnDestroy callback too; only the timer that ran
// out by itself logs a destroy entry.
TEST_F(TimerTest, AnOwnedTimerEndsSilentlyWithItsOwner) {
    struct Case {
        const char* name;
        int stepsBeforeDestroy;  // the owner dies this many frames after the start
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"dies before the wait starts", 0, {}},
        {"dies while waiting", 10, {"start@1"}},
        {"outlives the timer", 40, {"start@1", "fired@31"}},
    };
    for (const Case& c : cases) {
        Restart();
        events.clear();
        SceneObject* prop = SceneObject::Create("Prop");
        Timer* t = Timer::Creator(0.5f, Note("fired"))->OnStart(Note("start"))->OnDestroy(Note("destroy"));
        t->SetOwner(prop);
        Step(c.stepsBeforeDestroy);
        Destroy(prop);
        Step(40);
        std::vector<std::string> expected = c.expected;
        if (c.stepsBeforeDestroy == 40) expected.push_back("destroy@31");
        EXPECT_EQ(events, expected) << c.name;
        EXPECT_TRUE(t->disposed()) << c.name << ": back in the pool";
        uint64_t created = Time::FrameCount();
        // The old owner is dead by now, so a timer that still held it would end without firing.
        // Two frames after creation is the normal time for zero seconds.
        Timer* reused = Timer::Creator(0, Note("reused"));
        EXPECT_EQ(reused, t) << c.name;
        Step(3);
        EXPECT_EQ(events.back(), "reused@" + std::to_string(created + 2)) << c.name << ": no owner carried over";
    }
}

}  // namespace
}  // namespace lg::test
