// Routines and delayed calls: exact frames, seconds with time scale, stop,
// and the end of a routine with its host.

#include <gtest/gtest.h>

#include "Engine/Core/MainThread.h"
#include "Engine/Template/Register.h"
#include "support/WorldFixture.h"

namespace lg::test {

// Runs coroutines and delayed calls on a component by stepping the world by hand, then compares
// frame numbers or call counts with exact values. The fixture makes a new host for each test, and
// the timed routines write the frame count into the fixture's marks, which the test reads
// afterwards. Starting a routine runs its first part at once; what follows a wait needs Step. Host
// just counts its Ping calls, so a call that fired can be told from one that did not.
class Host : public Component {
public:
    int calls = 0;
    void Ping() { ++calls; }
};
// Binds the text name to the method. Invoke("Ping", ...) depends on this entry, and a name without
// one is reported as an error.
LG_REGISTER_COMPONENT(Host) { t.Call("Ping", &Host::Ping); }

namespace {

class RoutineTest : public WorldTest {
public:
    Host* host = nullptr;
    std::vector<uint64_t> marks;
    void SetUp() override {
        WorldTest::SetUp();
        host = SceneObject::Create("Host")->AddComponent<Host>();
    }
    void Mark() { marks.push_back(Time::FrameCount()); }
};

Routine Frames(RoutineTest* t, int n) {
    t->marks.push_back(Time::FrameCount());
    // Counts from the frame in which the wait begins: started in frame 2 with n = 3, the routine
    // resumes in frame 5, and NextFrame then gives 6.
    co_await WaitFrames{n};
    t->marks.push_back(Time::FrameCount());
    co_await NextFrame{};
    t->marks.push_back(Time::FrameCount());
}

TEST_F(RoutineTest, FirstPartRunsAtOnceThenOncePerFrame) {
    Step(2);  // frame 2 done
    host->StartRoutine(Frames(this, 3));
    EXPECT_EQ(marks, (std::vector<uint64_t>{2}));
    Step(5);
    EXPECT_EQ(marks, (std::vector<uint64_t>{2, 5, 6}));
    EXPECT_EQ(GetWorld().RoutineCount(), 0u);
}

Routine Seconds(RoutineTest* t, float s) {
    co_await WaitSeconds{s};
    t->marks.push_back(Time::FrameCount());
}

TEST_F(RoutineTest, SecondsFollowTheTimeScale) {
    struct Case {
        float seconds, scale;
        uint64_t frame;
    };
    // The expected frames rest on 60 steps a second: 0.5 s is 30 frames, at half speed 60, and 1 s
    // at double speed 30. Zero and negative waits still give up one frame, so they resume in frame
    // 1 and not inside StartRoutine.
    for (Case c : {Case{0.5f, 1.0f, 30}, Case{0.0f, 1.0f, 1}, Case{-1.0f, 1.0f, 1}, Case{0.5f, 0.5f, 60},
                   Case{1.0f, 2.0f, 30}}) {
        Restart();
        host = SceneObject::Create("Host")->AddComponent<Host>();
        GetWorld().SetTimeScale(c.scale);
        host->StartRoutine(Seconds(this, c.seconds));
        Step(100);
        // Must be an ASSERT, because marks[0] below needs an element.
        ASSERT_EQ(marks.size(), 1u) << c.seconds << "s at scale " << c.scale;
        EXPECT_EQ(marks[0], c.frame) << c.seconds << "s at scale " << c.scale;
        // marks belongs to the fixture and outlives Restart, so the next case would otherwise find
        // two entries.
        marks.clear();
    }
}

Routine Unscaled(RoutineTest* t) {
    co_await WaitSecondsUnscaled{0.5f};
    t->marks.push_back(Time::FrameCount());
}

TEST_F(RoutineTest, UnscaledWaitIgnoresAPausedGame) {
    GetWorld().SetTimeScale(0);
    host->StartRoutine(Unscaled(this));
    Step(30);
    EXPECT_EQ(marks, (std::vector<uint64_t>{30}));
}

TEST_F(RoutineTest, StoppedOrOrphanedRoutinesNeverResume) {
    RoutineId a = host->StartRoutine(Frames(this, 1));
    host->StopRoutine(a);
    Step(3);
    // The one mark comes from the first part, which ran inside StartRoutine before the stop.
    EXPECT_EQ(marks.size(), 1u);

    marks.clear();
    host->StartRoutine(Frames(this, 2));
    Destroy(host);
    Step(3);
    EXPECT_EQ(marks.size(), 1u) << "a routine ends with its host";
    EXPECT_EQ(GetWorld().RoutineCount(), 0u);
}

Routine SelfStop(Host* h, RoutineId* id, int* after) {
    co_await NextFrame{};
    // The id is read through a pointer after the first wait. By then StartRoutine has returned and
    // the test has stored its result; read earlier, it would still be 0.
    h->StopRoutine(*id);
    ++*after;  // still runs to the next wait
    co_await NextFrame{};
    ++*after;
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    RoutineId id = 0;
    int after = 0;
    id = host->StartRoutine(SelfStop(host, &id, &after));
    Step(3);
    EXPECT_EQ(after, 1);
}

Routine Throws() {
    // Waiting first moves the throw out of StartRoutine and into the next Step.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnErrorInARoutineLeavesTheFrameAndEndsIt) {
    host->StartRoutine(Throws());
    EXPECT_THROW(Step(), std::runtime_error);
    EXPECT_NO_THROW(Step(2));
    EXPECT_EQ(GetWorld().RoutineCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallByNameFiresOnceAndCanBeCancelled) {
    host->Invoke("Ping", 0.5f);
    EXPECT_TRUE(host->IsInvoking("Ping"));
    // 0.5 s falls due in frame 30, so 29 steps must leave the count at 0 and the next one fires
    // the call.
    Step(29);
    EXPECT_EQ(host->calls, 0);
    Step();
    EXPECT_EQ(host->calls, 1);
    EXPECT_FALSE(host->IsInvoking("Ping"));

    host->Invoke("Ping", 0.1f);
    host->CancelInvoke("Ping");
    Step(20);
    EXPECT_EQ(host->calls, 1);

    LogCapture log;
    host->Invoke("NoSuchOperation", 0);
    // No Step lies between, so the unknown name is reported by Invoke itself and not when the call
    // would fall due.
    EXPECT_TRUE(log.Contains("NoSuchOperation", LogLevel::Error));
}

TEST_F(RoutineTest, DelayedCallEndsWithItsHost) {
    host->Invoke("Ping", 0.1f);
    Destroy(host);
    Step(20);
    EXPECT_FALSE(GetWorld().IsInvoking(*host, "Ping"));
}

TEST_F(RoutineTest, PostedActionsRunAtTheStartOfTheNextFrame) {
    std::vector<std::string> order;
    MainThread::Post([&] {
        // An action posted while another runs waits for the following frame, so an action that
        // posts itself again cannot hold up a frame forever.
        order.push_back("first");
        MainThread::Post([&] { order.push_back("next frame"); });
    });
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    Step();
    EXPECT_EQ(order.size(), 2u);
}

}  // namespace
}  // namespace lg::test
