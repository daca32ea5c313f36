// The text-keyed message bus: registrations count, the last one is removed
// first, and only live listeners hear.

#include <gtest/gtest.h>

#include "Framework/Messaging/MessageCenter.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

using Journal = std::vector<std::string>;

// Writes each message it hears into a journal shared by the test, as "name:key=value", so the
// order of entries is the order of the calls. The value must hold an int, because any_cast throws
// for any other type.
class Listener : public Component {
public:
    // Borrowed from the fixture and null until Make sets it, which has to happen before a message
    // arrives.
    Journal* journal = nullptr;
    void OnMessage(const KeyValuesUpdate& kv) {
        journal->push_back(Name() + ":" + kv.Key() + "=" + std::to_string(std::any_cast<int>(kv.Value())));
    }
};

class MessageCenterTest : public WorldTest {
protected:
    // The registrations are static and would otherwise still be there for the next test.
    void TearDown() override {
        MessageCenter::ClearAllMsgListener();
        WorldTest::TearDown();
    }
    Listener* Make(const char* name) {
        auto* l = SceneObject::Create(name)->AddComponent<Listener>();
        l->journal = &journal;
        return l;
    }
    // The journal is emptied first and returned as a copy, so each result holds the calls of this
    // one send.
    Journal Send(const std::string& type, int value = 1) {
        journal.clear();
        MessageCenter::SendMessage(type, KeyValuesUpdate("k", value));
        return journal;
    }
    Journal journal;
};

TEST_F(MessageCenterTest, AHandlerAddedTwiceRunsTwiceAndOneRemoveLeavesOne) {
    Listener* a = Make("A");
    MessageCenter::AddMsgListener("T", a, &Listener::OnMessage);
    MessageCenter::AddMsgListener("T", a, &Listener::OnMessage);
    EXPECT_EQ(Send("T", 7), (Journal{"A:k=7", "A:k=7"}));
    // There are two equal registrations, and one removal takes away just one of them.
    MessageCenter::RemoveMsgListener("T", a, &Listener::OnMessage);
    EXPECT_EQ(Send("T"), (Journal{"A:k=1"}));
    // The first of these calls removes the last registration. The second finds none left and the
    // third names an unknown type; both are ignored.
    MessageCenter::RemoveMsgListener("T", a, &Listener::OnMessage);
    MessageCenter::RemoveMsgListener("T", a, &Listener::OnMessage);
    MessageCenter::RemoveMsgListener("Unknown", a, &Listener::OnMessage);
    EXPECT_EQ(Send("T"), Journal{});
    EXPECT_EQ(MessageCenter::ListenerCount("T"), 0u);
}

TEST_F(MessageCenterTest, HandlersRunInOrderForTheirOwnTypeAndRemovalTakesTheLast) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    Listener* c = Make("C");
    MessageCenter::AddMsgListener("T", a, &Listener::OnMessage);
    MessageCenter::AddMsgListener("T", b, &Listener::OnMessage);
    MessageCenter::AddMsgListener("T", a, &Listener::OnMessage);
    MessageCenter::AddMsgListener("U", c, &Listener::OnMessage);
    EXPECT_EQ(Send("T"), (Journal{"A:k=1", "B:k=1", "A:k=1"}));
    // The handler of A stands first and third. Removing the third leaves A, B; removing the first
    // would have left B, A.
    MessageCenter::RemoveMsgListener("T", a, &Listener::OnMessage);
    EXPECT_EQ(Send("T"), (Journal{"A:k=1", "B:k=1"}));
    EXPECT_EQ(Send("U"), (Journal{"C:k=1"}));
    EXPECT_EQ(Send("V"), Journal{});
}

TEST_F(MessageCenterTest, ADestroyedListenerIsNotCalledAndClearingEmptiesAll) {
    Listener* a = Make("A");
    Listener* b = Make("B");
    MessageCenter::AddMsgListener("T", a, &Listener::OnMessage);
    MessageCenter::AddMsgListener("T", b, &Listener::OnMessage);
    // No removal is called for A. The bus itself has to notice that the listener is gone and skip
    // it.
    Destroy(a);
    EXPECT_EQ(Send("T"), (Journal{"B:k=1"}));
    MessageCenter::ClearAllMsgListener();
    EXPECT_EQ(Send("T"), Journal{});
}

TEST_F(MessageCenterTest, AHandlerAddedDuringASendHearsTheNextOne) {
    Listener* a = Make("A");
    bool added = false;
    // Registers a plain function under the address of a local flag instead of a component. The
    // flag makes it add A only once; without it, every send would add one more registration.
    MessageCenter::AddMsgListener("T", DelMessageDelivery::Function(&added, [&](const KeyValuesUpdate&) {
        if (!added) MessageCenter::AddMsgListener("T", a, &Listener::OnMessage);
        added = true;
    }));
    // A is registered while this send is running, so it is not called yet; the next send reaches
    // it exactly once.
    EXPECT_EQ(Send("T"), Journal{});
    EXPECT_EQ(Send("T"), (Journal{"A:k=1"}));
}

}  // namespace
}  // namespace lg::test
