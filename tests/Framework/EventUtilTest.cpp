// The event bus: key identity, add/remove, the snapshot rule, dead owners.

#include <gtest/gtest.h>

#include "Framework/Core/EventUtil.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// These tests subscribe plain objects, components and lambdas to the static EventUtil bus, send
// messages and check who was called, in what order and with what payload. A subscription is a key
// together with an owner and a method, and removal has to name all three. Subscriptions outlive
// the code that made them, so the fixture empties the bus before and after each test. Listener
// writes down what it receives, with the text "none" where no string came along.
struct Listener {
    std::vector<std::string> got;
    std::string name;
    void OnEvent(const EventArg& arg) { got.push_back(name + ":" + EventArgAs<std::string>(arg, "none")); }
    void OnOther(const EventArg&) { got.push_back(name + ":other"); }
};

// Unlike Listener, this is a Component, so the bus can tell when its owner has been destroyed.
class ListenerComponent : public Component {
public:
    int calls = 0;
    void OnEvent(const EventArg&) { ++calls; }
    void Subscribe() { EventUtil::AddListener(GameEventID::EndDraw, this, &ListenerComponent::OnEvent); }
};

class EventUtilTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        EventUtil::Clear();
    }
    void TearDown() override {
        // Listeners in these tests are mostly local variables. Their addresses must not stay on
        // the bus for the next test.
        EventUtil::Clear();
        WorldTest::TearDown();
    }
};

TEST_F(EventUtilTest, KeysOfDifferentEnumerationsNeverMix) {
    Listener a{{}, "a"};
    EventUtil::AddListener(GameEventID::StartDraw, &a, &Listener::OnEvent);  // 0
    // Both enumerators have the value 0, so a bus that compared only numbers would call the
    // listener here. The type of the enumeration is part of the key.
    EventUtil::SendMessage(UIEventID::Coin);                                 // also 0
    EXPECT_TRUE(a.got.empty());
    EXPECT_FALSE(EventUtil::HasListener(UIEventID::Coin));
    EventUtil::SendMessage(GameEventID::StartDraw, EventArg(std::string("x")));
    EXPECT_EQ(a.got, (std::vector<std::string>{"a:x"}));
}

TEST_F(EventUtilTest, AddTwiceRunsTwiceAndOneRemoveDropsBoth) {
    Listener a{{}, "a"};
    EventUtil::AddListener(GameEventID::GameWin, &a, &Listener::OnEvent);
    EventUtil::AddListener(GameEventID::GameWin, &a, &Listener::OnEvent);
    EventUtil::SendMessage(GameEventID::GameWin);
    EXPECT_EQ(a.got.size(), 2u);
    // One call removes every entry with this key, owner and method, not just the latest. The count
    // therefore stays at 2 after the next send.
    EventUtil::RemoveListener(GameEventID::GameWin, &a, &Listener::OnEvent);
    EXPECT_FALSE(EventUtil::HasListener(GameEventID::GameWin));
    EventUtil::SendMessage(GameEventID::GameWin);
    EXPECT_EQ(a.got.size(), 2u);
}

TEST_F(EventUtilTest, RemovalMatchesOwnerAndMethod) {
    Listener a{{}, "a"}, b{{}, "b"};
    EventUtil::AddListener(GameEventID::GameFail, &a, &Listener::OnEvent);
    EventUtil::AddListener(GameEventID::GameFail, &b, &Listener::OnEvent);
    EventUtil::RemoveListener(GameEventID::GameFail, &a, &Listener::OnOther);  // other method: no match
    EventUtil::RemoveListener(GameEventID::TimerEnd, &a, &Listener::OnEvent);  // absent key: nothing
    EventUtil::RemoveListener(GameEventID::GameFail, &b, &Listener::OnEvent);
    EventUtil::SendMessage(GameEventID::GameFail);
    // Only the removal for b matched. a is still called, and since the message had no payload it
    // notes the fallback text.
    EXPECT_EQ(a.got, (std::vector<std::string>{"a:none"}));
    EXPECT_TRUE(b.got.empty());
}

TEST_F(EventUtilTest, ASendUsesTheListAsItWasWhenItBegan) {
    Listener late{{}, "late"};
    // Changes the list of the very key that is being sent, which is what the snapshot rule is
    // about.
    struct Remover {
        Listener* victim;
        Listener* added;
        void OnEvent(const EventArg&) {
            EventUtil::RemoveListener(GameEventID::TimerEnd, victim, &Listener::OnEvent);
            EventUtil::AddListener(GameEventID::TimerEnd, added, &Listener::OnEvent);
        }
    };
    Listener victim{{}, "victim"}, added{{}, "added"};
    Remover remover{&victim, &added};
    // The remover has to subscribe before the victim, so that the removal happens while the
    // victim's call is still to come.
    EventUtil::AddListener(GameEventID::TimerEnd, &remover, &Remover::OnEvent);
    EventUtil::AddListener(GameEventID::TimerEnd, &victim, &Listener::OnEvent);
    EventUtil::SendMessage(GameEventID::TimerEnd);
    EXPECT_EQ(victim.got.size(), 1u) << "removed during the send, still called in it";
    EXPECT_TRUE(added.got.empty()) << "added during the send, called from the next";
    // Taken off before the second send, or it would run again and add the same listener a second
    // time.
    EventUtil::RemoveListener(GameEventID::TimerEnd, &remover, &Remover::OnEvent);
    EventUtil::SendMessage(GameEventID::TimerEnd);
    EXPECT_EQ(victim.got.size(), 1u);
    EXPECT_EQ(added.got.size(), 1u);
}

TEST_F(EventUtilTest, HandlersRunInOrderAndAnErrorEndsTheSend) {
    std::vector<int> order;
    // Only the addresses matter: they give the three lambdas different owners. The values are
    // never read.
    int tokens[3];
    for (int i = 0; i < 3; ++i)
        EventUtil::AddListener(GameEventID::WinTrigger, EventHandlerFn::Function(&tokens[i], [&order, i](const EventArg&) {
                                   order.push_back(i);
                                   if (i == 1) throw std::runtime_error("handler failed");
                               }));
    // The exception passes out of SendMessage to the caller. Handler 1 has noted itself before
    // throwing, and handler 2 is never reached.
    EXPECT_THROW(EventUtil::SendMessage(GameEventID::WinTrigger), std::runtime_error);
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
}

TEST_F(EventUtilTest, ADeadOwnerIsNeverCalled) {
    auto* c = SceneObject::Create("A")->AddComponent<ListenerComponent>();
    c->Subscribe();
    EventUtil::SendMessage(GameEventID::EndDraw);
    EXPECT_EQ(c->calls, 1);
    Destroy(c);
    EventUtil::SendMessage(GameEventID::EndDraw);
    // Reading the counter is allowed only because the memory lives until the end of the frame.
    // After the Step below, c must not be touched.
    EXPECT_EQ(c->calls, 1) << "destroyed (memory still there until the frame ends)";
    EXPECT_FALSE(EventUtil::HasListener(GameEventID::EndDraw)) << "its subscription ended with it";
    Step();
    EXPECT_NO_THROW(EventUtil::SendMessage(GameEventID::EndDraw));
}

TEST_F(EventUtilTest, AnOwnerKilledDuringTheSendIsSkipped) {
    auto* victim = SceneObject::Create("V")->AddComponent<ListenerComponent>();
    struct Killer {
        Component* victim;
        void OnEvent(const EventArg&) { Destroy(victim); }
    } killer{victim};
    // Subscribed before the victim, so the victim is destroyed before its turn comes.
    EventUtil::AddListener(GameEventID::EndDraw, &killer, &decltype(killer)::OnEvent);
    victim->Subscribe();
    EventUtil::SendMessage(GameEventID::EndDraw);
    // This is the limit of the snapshot rule: a listener removed during a send is still called in
    // it, but one whose owner was destroyed is not.
    EXPECT_EQ(victim->calls, 0);
}

TEST_F(EventUtilTest, PayloadsTravelByType) {
    int32_t delta = 0;
    bool flag = false;
    // The two variables serve only as distinct owner addresses.
    int t1, t2;
    EventUtil::AddListener(UIEventID::Coin,
                           EventHandlerFn::Function(&t1, [&](const EventArg& a) { delta = EventArgAs<int32_t>(a); }));
    EventUtil::AddListener(GameEventID::EnterMMO,
                           EventHandlerFn::Function(&t2, [&](const EventArg& a) { flag = EventArgAs<bool>(a); }));
    // The payload is made as int32_t because the handler asks for exactly that type. The expected
    // -1 and true differ from the starting values, so a message that never arrived would show.
    EventUtil::SendMessage(UIEventID::Coin, EventArg(int32_t(-1)));
    EventUtil::SendMessage(GameEventID::EnterMMO, EventArg(true));
    EXPECT_EQ(delta, -1);
    EXPECT_TRUE(flag);
}

}  // namespace
}  // namespace lg::test
