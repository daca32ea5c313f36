// Who hears the contact and trigger callbacks: the components that override
// them, as they stand when a step ends. Touches nobody hears are tracked all
// the same, so a listener that comes in the middle of one hears it stay.

#include <gtest/gtest.h>

#include "Engine/Core/Layers.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/PhysicsKit.h"

namespace lg::test {
namespace {

// ------------------------------------------------------------ what a type hears

struct Deaf : Component {
    // Overrides something other than a physics callback, which must not count.
    void OnUpdate() override {}
};
struct HearsStay : Component {
    void OnContactStay(const Contact2D&) override {}
};
struct HearsZone : Component {
    void OnTriggerEnter(Collider2D&) override {}
    void OnTriggerExit(Collider2D&) override {}
};
struct HearsZoneToo : HearsZone {};  // inherits what its base overrides
// The override is private here, as class members are by default; it must be found all the same,
// because a virtual call still reaches it.
class HearsPrivately : public Component {
    void OnContactExit(const Contact2D&) override {}
};
struct HearsAnOverload : Component {
    using Component::OnTriggerStay;
    // Takes an int, so it overrides nothing and only overloads the name. The table still expects
    // the type to be listed as hearing trigger stays: in doubt a type counts as a listener, which
    // costs a call but loses no event.
    void OnTriggerStay(int) {}
};

// Compares the callback mask worked out from the type alone, without making a component.
TEST(PhysicsCallbacksTest, TellsWhichCallbacksATypeOverrides) {
    struct Case {
        const char* name;
        uint8_t callbacks;
        uint8_t expected;
    } cases[] = {
        {"Component", Component::PhysicsCallbacksOf<Component>(), 0},
        {"Deaf", Component::PhysicsCallbacksOf<Deaf>(), 0},
        {"Rigidbody2D", Component::PhysicsCallbacksOf<Rigidbody2D>(), 0},
        {"HearsStay", Component::PhysicsCallbacksOf<HearsStay>(), Component::kContactStayCallback},
        {"HearsZone", Component::PhysicsCallbacksOf<HearsZone>(),
         Component::kTriggerEnterCallback | Component::kTriggerExitCallback},
        {"HearsZoneToo", Component::PhysicsCallbacksOf<HearsZoneToo>(),
         Component::kTriggerEnterCallback | Component::kTriggerExitCallback},
        {"HearsPrivately", Component::PhysicsCallbacksOf<HearsPrivately>(),
         Component::kContactExitCallback},
        {"HearsAnOverload", Component::PhysicsCallbacksOf<HearsAnOverload>(),
         Component::kTriggerStayCallback},
        {"ContactLog", Component::PhysicsCallbacksOf<ContactLog>(),
         Component::kAllPhysicsCallbacks},
    };
    // Cast to int because a uint8_t would be printed as a character when a check fails.
    for (const Case& c : cases) EXPECT_EQ(int(c.callbacks), int(c.expected)) << c.name;
}

// Make knows the concrete type and can store its mask. A component built directly has no such
// record and reports every callback, even for Deaf, which overrides none.
TEST(PhysicsCallbacksTest, OnlyAComponentMadeForAttachingKnowsItsType) {
    EXPECT_EQ(int(Component::Make<HearsStay>()->PhysicsCallbacks()),
              int(Component::kContactStayCallback));
    EXPECT_EQ(int(Component::Make<Deaf>()->PhysicsCallbacks()), 0);
    EXPECT_EQ(int(std::make_unique<Deaf>()->PhysicsCallbacks()),
              int(Component::kAllPhysicsCallbacks))
        << "made any other way, it hears all";
}

// ------------------------------------------------------------ late listeners

/// Counts only the callbacks it overrides; the rest stay Component's.
struct ExitOnly : Component {
    int exits = 0, triggerExits = 0;
    void OnContactExit(const Contact2D&) override { ++exits; }
    void OnTriggerExit(Collider2D&) override { ++triggerExits; }
};
struct StayOnly : Component {
    int stays = 0, triggerStays = 0;
    // A copy of the latest contact, kept so that its normal and point count can be checked after
    // the step. Trigger stays carry no contact and leave it alone.
    Contact2D last;
    void OnContactStay(const Contact2D& c) override { ++stays, last = c; }
    void OnTriggerStay(Collider2D&) override { ++triggerStays; }
};

enum class Where { Ball, BallBody, Floor };
// WithTheBall adds the listener before the first step, BeforeTheTouch after a step in which
// nothing touches, and MidTouch once the touch is under way.
enum class When { WithTheBall, BeforeTheTouch, MidTouch };

struct Late {
    const char* name;
    bool trigger;  // the floor is a trigger zone
    Where where;   // which object gets the listener
    When when;
};

class LateListener : public PhysicsTest, public ::testing::WithParamInterface<Late> {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        const Late& p = GetParam();
        // A trigger does not hold the ball up, so gravity is off there and the ball sinks at a
        // steady 3 units a second, slowly enough to stay in the zone while the test runs. On a
        // solid floor gravity keeps the ball pressed down.
        Physics().SetGravity({0, p.trigger ? 0.0f : -9.81f});
        floor = MakeGround(0);
        floor->GetComponent<BoxCollider2D>()->SetTrigger(p.trigger);
        // The ball's collider sits on a child of its body.
        ball = SceneObject::Create("Ball");
        // With radius 0.5 and the floor's top at 0, a height of 0.45 overlaps by 0.05 from the
        // start. A height of 0.9 leaves a gap of 0.4, which at 3 units a second, or 0.05 a step,
        // takes about 8 steps to close.
        ball->GetTransform().SetLocalPosition({0, p.when == When::BeforeTheTouch ? 0.9f : 0.45f});
        ball->AddComponent<Rigidbody2D>()->SetVelocity({0, -3});
        // Putting the collider on a child makes its object differ from the one with the rigidbody,
        // so the two can be tried as separate listening places.
        shell = SceneObject::Create("Shell", ball);
        shell->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    }
    // Note that Where::Ball means the child with the collider; the object that has the rigidbody
    // is Where::BallBody.
    SceneObject* Target() const {
        switch (GetParam().where) {
            case Where::Ball:
                return shell;
            case Where::BallBody:
                return ball;
            case Where::Floor:
                return floor;
        }
        // Reached only for a value outside the enum.
        return nullptr;
    }
    // This and the next two pick the trigger or the solid counter, so one test body serves both
    // kinds of floor.
    int Enters(const ContactLog& log) const {
        return GetParam().trigger ? log.triggerEnter : log.enter;
    }
    int Stays(const ContactLog& log) const {
        return GetParam().trigger ? log.triggerStay : log.stay;
    }
    int Exits(const ContactLog& log) const {
        return GetParam().trigger ? log.triggerExit : log.exit;
    }
    /// Takes the ball away from the floor.
    void Lift() { ball->GetTransform().SetLocalPosition({0, 20}); }

    SceneObject* floor = nullptr;
    SceneObject* ball = nullptr;
    SceneObject* shell = nullptr;
};

TEST_P(LateListener, HearsTheTouchAsItIsWhenItComes) {
    const Late& p = GetParam();
    ContactLog* log = nullptr;
    if (p.when == When::WithTheBall) {
        log = Target()->AddComponent<ContactLog>();
        Step();
        EXPECT_EQ(Enters(*log), 1) << "touching from the first step";
    } else if (p.when == When::BeforeTheTouch) {
        // One step closes only about 0.05 of the 0.4 gap, so the listener really does come before
        // the touch.
        Step();
        ASSERT_EQ(Physics().TouchingPairCount(), 0u) << "not touching yet";
        log = Target()->AddComponent<ContactLog>();
        // Stops at the very step in which the touch begins, so exactly one enter and no stay can
        // have been heard. The limit of 30 ends the loop if the ball never arrives, and the next
        // check then fails.
        for (int i = 0; i < 30 && Physics().TouchingPairCount() == 0; ++i) Step();
        ASSERT_EQ(Physics().TouchingPairCount(), 1u);
        EXPECT_EQ(Enters(*log), 1) << "a new touch enters";
        EXPECT_EQ(Stays(*log), 0);
    } else {
        // Nobody listens during these steps, yet the pair must be tracked: otherwise the listener
        // added next would hear an enter in place of a stay.
        Step(3);
        ASSERT_EQ(Physics().TouchingPairCount(), 1u) << "touching, and nobody hears it";
        log = Target()->AddComponent<ContactLog>();
        Step();
        EXPECT_EQ(Enters(*log), 0) << "the touch began before the listener came";
        EXPECT_EQ(Stays(*log), 1);
    }
    // The branches leave different counts, 1 after MidTouch and 0 after BeforeTheTouch, so only
    // the growth is compared: one stay per step.
    const int stays = Stays(*log);
    Step(2);
    EXPECT_EQ(Stays(*log), stays + 2);
    Lift();
    // Moving the ball does not call anything by itself; the exit is delivered by the step that
    // finds the pair apart.
    Step();
    EXPECT_EQ(Exits(*log), 1);
    // Further steps apart must not repeat the exit.
    Step(2);
    EXPECT_EQ(Exits(*log), 1);
    // At most one, since a listener added in the middle of the touch has heard none.
    EXPECT_LE(Enters(*log), 1);
}

TEST_P(LateListener, HearsOnlyWhatItOverridesAndTheRestIsStillTracked) {
    const Late& p = GetParam();
    if (p.when == When::BeforeTheTouch) Step();
    // Both listeners come with nothing yet touching or in the middle of it;
    // neither hears an enter, and each hears what it overrides.
    if (p.when == When::MidTouch) Step(3);
    // Two components share the object with a different set of callbacks each, so each must be
    // served by its own overrides and not by what the other one hears.
    auto* exits = Target()->AddComponent<ExitOnly>();
    auto* stays = Target()->AddComponent<StayOnly>();
    // Long enough for a ball that starts 0.4 above the floor, which needs about 8 steps, to arrive
    // and then stay for a few.
    Step(12);
    ASSERT_EQ(Physics().TouchingPairCount(), 1u);
    EXPECT_GT(p.trigger ? stays->triggerStays : stays->stays, 0);
    EXPECT_EQ(exits->exits + exits->triggerExits, 0);
    if (!p.trigger) {
        // A stay that nobody heard the step before still carries the touch.
        const float up = p.where == Where::Floor ? -1.0f : 1.0f;
        // The normal is given from the listener's side: it points up for the ball and down for the
        // floor, though both describe the same touch.
        EXPECT_NEAR(stays->last.normal.y, up, 1e-4f);
        EXPECT_GE(stays->last.pointCount, 1);
    }
    Lift();
    Step();
    // The exit has to come although its listener heard nothing earlier in this touch, and only in
    // the kind that matches the floor.
    EXPECT_EQ(p.trigger ? exits->triggerExits : exits->exits, 1);
    EXPECT_EQ(p.trigger ? exits->exits : exits->triggerExits, 0);
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LateListener,
    ::testing::Values(Late{"SolidOnTheBall", false, Where::Ball, When::MidTouch},
                      Late{"SolidOnTheBallsBody", false, Where::BallBody, When::MidTouch},
                      Late{"SolidOnTheFloor", false, Where::Floor, When::MidTouch},
                      Late{"SolidBeforeTheTouch", false, Where::Ball, When::BeforeTheTouch},
                      Late{"SolidWithTheBall", false, Where::BallBody, When::WithTheBall},
                      Late{"ZoneOnTheBall", true, Where::Ball, When::MidTouch},
                      Late{"ZoneOnTheBallsBody", true, Where::BallBody, When::MidTouch},
                      Late{"ZoneOnTheZone", true, Where::Floor, When::MidTouch},
                      Late{"ZoneBeforeTheTouch", true, Where::Floor, When::BeforeTheTouch},
                      Late{"ZoneWithTheBall", true, Where::Ball, When::WithTheBall}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AListenerACallbackAddsElsewhereHearsFromTheNextStep) {
    // Two balls rest on the ground; the first one's listener, heard first in
    // each delivery, gives the second ball a listener when it lands.
    MakeGround(0);
    // Both balls start 0.05 into the ground, so both touches begin in the first step and fall into
    // the same delivery.
    SceneObject* first = MakeBall({-3, 0.45f});
    SceneObject* second = MakeBall({3, 0.45f});
    ContactLog* late = nullptr;
    auto* log = first->AddComponent<ContactLog>();
    // Writes to the test's local through a reference and adds a component each time it runs, so it
    // counts on the first ball entering just once.
    log->onEnter = [&](const Contact2D&) { late = second->AddComponent<ContactLog>(); };
    Step();
    ASSERT_EQ(Physics().TouchingPairCount(), 2u);
    ASSERT_NE(late, nullptr);
    // The second ball's own enter belongs to this same delivery, but who hears it was settled
    // before the callbacks ran.
    EXPECT_EQ(late->enter + late->stay, 0) << "not within the delivery that added it";
    Step();
    EXPECT_EQ(late->enter, 0);
    // By now the second ball's touch is a step old, so the new listener hears it as a stay and its
    // enter is never made up for.
    EXPECT_EQ(late->stay, 1);
}

// ------------------------------------------------------------ still bodies

struct StillCase {
    const char* name;
    BodyType2D zone, other;  // Static: a collider without a rigidbody
    float gap;               // between the boxes' outlines; below zero they overlap
    bool apartByLayer;
    bool otherSimulated;
    // How many enters to expect, 0 or 1. The stay, exit and pair counts are derived from it.
    int expected;
};

class StillOverlap : public PhysicsTest, public ::testing::WithParamInterface<StillCase> {};

// The box is 1 wide, so two of them at x 0 and 1 + gap have outlines exactly `gap` apart. For
// Static no rigidbody is added at all, unlike a ball made with that type.
SceneObject* MakeStillBox(const char* name, BodyType2D type, float x, bool trigger) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetLocalPosition({x, 0});
    if (type != BodyType2D::Static) o->AddComponent<Rigidbody2D>()->SetBodyType(type);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetTrigger(trigger);
    return o;
}

TEST_P(StillOverlap, ZonesOnBodiesThatDoNotMoveByThemselvesMatchTheShapes) {
    const StillCase& p = GetParam();
    Physics().SetGravity({0, 0});
    SceneObject* zone = MakeStillBox("Zone", p.zone, 0, true);
    auto* log = zone->AddComponent<ContactLog>();
    // A gap of -0.2 puts this box at x 0.8, so it covers 0.3 to 1.3 and overlaps the zone, which
    // ends at 0.5.
    SceneObject* other = MakeStillBox("Other", p.other, 1 + p.gap, false);
    auto* otherLog = other->AddComponent<ContactLog>();
    // The layers are set before the first step, so a separated pair must never enter, not even for
    // one step.
    if (p.apartByLayer) {
        const int prop = Layers::NameToLayer("Prop");
        const int ground = Layers::NameToLayer("Ground");
        Physics().SetLayersCollide(prop, ground, false);
        zone->SetLayer(prop);
        other->SetLayer(ground);
    }
    // Needs a rigidbody on the other box, so a case that turns simulation off must not make that
    // box Static.
    if (!p.otherSimulated) other->GetComponent<Rigidbody2D>()->SetSimulated(false);
    Step(3);
    EXPECT_EQ(log->triggerEnter, p.expected);
    EXPECT_EQ(otherLog->triggerEnter, p.expected);
    // Of the three steps the first gives the enter and the other two a stay each.
    EXPECT_EQ(log->triggerStay, 2 * p.expected);
    EXPECT_EQ(Physics().TouchingPairCount(), size_t(p.expected));
    // Moved apart by code, the pair leaves once.
    other->GetTransform().SetLocalPosition({5, 0});
    // The first step brings the exit, and the second shows that it does not come again.
    Step(2);
    EXPECT_EQ(log->triggerExit, p.expected);
    EXPECT_EQ(Physics().TouchingPairCount(), 0u);
}

constexpr auto S = BodyType2D::Static;
constexpr auto K = BodyType2D::Kinematic;
// An overlap of 0.2 counts as soon as one side is kinematic, whichever side that is, while two
// colliders without a rigidbody are never paired.
INSTANTIATE_TEST_SUITE_P(
    Cases, StillOverlap,
    ::testing::Values(StillCase{"StaticZoneKinematicBox", S, K, -0.2f, false, true, 1},
                      StillCase{"KinematicZoneStaticBox", K, S, -0.2f, false, true, 1},
                      StillCase{"KinematicZoneKinematicBox", K, K, -0.2f, false, true, 1},
                      StillCase{"StaticWithStatic", S, S, -0.2f, false, true, 0},
                      // Box shapes carry a thin skin: a hair apart they still touch.
                      StillCase{"WithinTheSkin", S, K, 0.01f, false, true, 1},
                      StillCase{"PastTheSkin", S, K, 0.05f, false, true, 0},
                      StillCase{"ApartByLayer", K, K, -0.2f, true, true, 0},
                      StillCase{"NotSimulated", S, K, -0.2f, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lg::test
