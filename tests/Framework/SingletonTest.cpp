// Singletons and the launcher base.

#include <gtest/gtest.h>

#include "Framework/Core/MonoLogicBase.h"
#include "Framework/Core/MonoSingleton.h"
#include "Framework/Core/Singleton.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

// Checks two singleton bases and the order of a launcher's hooks. MonoSingleton looks for its
// component in the world, so it can answer null, and its answer changes as objects are switched on
// or destroyed. Singleton hands out a reference to one plain object.
class Service : public MonoSingleton<Service> {};
struct Plain : Singleton<Plain> {
    int value = 0;
};

using SingletonTest = WorldTest;

TEST_F(SingletonTest, MonoSingletonFindsButNeverCreates) {
    EXPECT_EQ(Service::Instance(), nullptr);
    // The lookup above made no object to hold the missing component.
    EXPECT_EQ(GetWorld().ActiveScene().RootCount(), 0u);
    SceneObject* o = SceneObject::Create("S");
    o->SetActive(false);
    Service* s = o->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), nullptr) << "inactive";
    // Switching the object on is enough for the component to be found; nothing is registered anew.
    o->SetActive(true);
    EXPECT_EQ(Service::Instance(), s);
}

TEST_F(SingletonTest, MonoSingletonForgetsADestroyedInstance) {
    Service* first = SceneObject::Create("S1")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), first);
    // Takes only the component; its object S1 stays, and the lookup must not fall back on it.
    Destroy(first);
    Step();
    EXPECT_EQ(Service::Instance(), nullptr);
    Service* second = SceneObject::Create("S2")->AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), second);
}

TEST_F(SingletonTest, PlainSingletonIsOneObject) {
    Plain::Instance().value = 7;
    EXPECT_EQ(&Plain::Instance(), &Plain::Instance());
    EXPECT_EQ(Plain::Instance().value, 7);
}

TEST_F(SingletonTest, LauncherInitRunsBindingListenersDataInOrder) {
    struct Launcher : MonoLogicBase {
        std::vector<std::string> calls;
        void Binding() override { calls.push_back("Binding"); }
        void ListenerAdd() override { calls.push_back("ListenerAdd"); }
        void ListenerRemove() override { calls.push_back("ListenerRemove"); }
        void SetData() override { calls.push_back("SetData"); }
    };
    auto* l = SceneObject::Create("L")->AddComponent<Launcher>();
    l->Init();
    l->Clear();
    // Init makes the first three calls and Clear adds the last.
    EXPECT_EQ(l->calls, (std::vector<std::string>{"Binding", "ListenerAdd", "SetData", "ListenerRemove"}));
    // The component is already there, so it is returned and no second one is added.
    EXPECT_EQ(l->AddOrGetComponent<Launcher>(), l);
    l->SetActive(false);
    EXPECT_FALSE(l->Owner().ActiveSelf());
}

}  // namespace
}  // namespace lg::test
