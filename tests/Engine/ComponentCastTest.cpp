// Component lookups by type: bases, interfaces beside the component tree,
// misses asked again and again, and objects being torn down.

#include <gtest/gtest.h>

#include "Engine/Core/ComponentCast.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

struct Shape : Component {};
struct Round : Shape {};
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
struct Bell : Component, Listener {};
struct Chime : Listener, Component {};  // the Component part does not come first
struct Plain : Component {};

/// Asks, while its base part is torn down, whether it is still itself.
struct Asking : Component {
    ~Asking() override;
    static inline int askedDuringTeardown = -1;
};
struct AskingLeaf : Asking {};
Asking::~Asking() { askedDuringTeardown = ComponentCast<AskingLeaf>(this) != nullptr; }

using ComponentCastTest = WorldTest;

TEST_F(ComponentCastTest, FindsBasesAndInterfacesAndKeepsMissing) {
    SceneObject* o = SceneObject::Create("A");
    auto* plain = o->AddComponent<Plain>();
    auto* round = o->AddComponent<Round>();
    auto* bell = o->AddComponent<Bell>();
    auto* chime = SceneObject::Create("B")->AddComponent<Chime>();
    for (int ask = 0; ask < 3; ++ask) {  // the first answer and the remembered ones agree
        EXPECT_EQ(o->GetComponent<Shape>(), round);
        EXPECT_EQ(o->GetComponent<Round>(), round);
        EXPECT_EQ(o->GetComponent<Listener>(), static_cast<Listener*>(bell));
        EXPECT_EQ(chime->GetComponent<Listener>(), static_cast<Listener*>(chime));
        EXPECT_EQ(chime->GetComponent<Chime>(), chime);
        EXPECT_EQ(ComponentCast<Shape>(plain), nullptr);
        EXPECT_EQ(ComponentCast<Listener>(round), nullptr);
        EXPECT_EQ(ComponentCast<Component>(bell), bell);
    }
    EXPECT_EQ(ComponentCast<Shape>(static_cast<Component*>(nullptr)), nullptr);
    std::vector<Shape*> shapes;
    o->AddComponent<Shape>();
    o->GetComponents<Shape>(shapes);
    EXPECT_EQ(shapes.size(), 2u);
}

TEST_F(ComponentCastTest, AnObjectTornDownIsOnlyItsBasesAndTeachesNothingWrong) {
    {
        SceneObject* o = SceneObject::Create("A");
        auto* whole = o->AddComponent<AskingLeaf>();
        EXPECT_EQ(o->GetComponent<AskingLeaf>(), whole);  // the answer is known before the teardown
        Destroy(o);
        Step();
    }
    EXPECT_EQ(Asking::askedDuringTeardown, 0);
    // A whole one still converts after the half-destroyed one was asked about.
    SceneObject* b = SceneObject::Create("B");
    auto* leaf = b->AddComponent<AskingLeaf>();
    EXPECT_EQ(b->GetComponent<AskingLeaf>(), leaf);
}

}  // namespace
}  // namespace lg::test
