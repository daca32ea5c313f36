// Shapes follow their objects: whatever code does to an object, its parents
// or its colliders between steps, the next step sees the shapes where the
// transforms put them, on the layers the objects are on, while the bodies
// keep moving and turning on their own in between.

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "Engine/Core/Layers.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/PhysicsKit.h"

namespace lg::test {
namespace {

/// Runs `act` at the chosen fixed update of its object's life.
class FixedUpdateAction : public Component {
public:
    std::function<void()> act;
    void OnFixedUpdate() override {
        if (act) std::exchange(act, nullptr)();
    }
};

class PhysicsPlacementTest : public PhysicsTest {
protected:
    // Holder (root) > Cart (dynamic body, two circles, drifting and turning)
    // > Wheel (a circle on the cart's body) and Rack (empty, scaled by 2, at
    // the cart's origin); Stand (root) > Post (a static
    // circle); Shelf, an empty root scaled by 3, to move objects under.
    void Build() {
        Physics().SetGravity({0, 0});
        holder = SceneObject::Create("Holder");
        cart = SceneObject::Create("Cart", holder);
        cart->GetTransform().SetLocalPosition({0, 0});
        body = cart->AddComponent<Rigidbody2D>();
        body->SetVelocity({0.5f, 0.25f});
        body->SetAngularVelocity(90);
        front = AddCircle(cart, 0.5f, {1, 0});
        back = AddCircle(cart, 0.5f, {-1, 0.5f});
        wheel = SceneObject::Create("Wheel", cart);
        wheel->GetTransform().SetLocalPosition({0, 1});
        tyre = AddCircle(wheel, 0.25f, {0.2f, 0});
        rack = SceneObject::Create("Rack", cart);
        rack->GetTransform().SetLocalScale(2);
        stand = SceneObject::Create("Stand");
        stand->GetTransform().SetLocalPosition({8, 8});
        post = SceneObject::Create("Post", stand);
        post->GetTransform().SetLocalPosition({1, 0});
        pole = AddCircle(post, 0.5f, {0, 0});
        shelf = SceneObject::Create("Shelf");
        shelf->GetTransform().SetLocalPosition({-6, 2});
        shelf->GetTransform().SetLocalScale(3);
    }

    static CircleCollider2D* AddCircle(SceneObject* o, float radius, Vec2 offset) {
        auto* c = o->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        c->SetOffset(offset);
        return c;
    }

    /// The collider's single Box2D fixture, or null.
    const b2Fixture* FixtureOf(const Collider2D* c) {
        const b2Fixture* found = nullptr;
        int count = 0;
        auto& world = const_cast<b2World&>(Physics().Box2DWorld());
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
                if (f->GetUserData().pointer == reinterpret_cast<uintptr_t>(c)) found = f, ++count;
        return count == 1 ? found : nullptr;
    }

    /// Every circle, as the next step will see it: centred where its
    /// object's transform puts its offset, as wide as the transform makes it,
    /// found by a query of its object's layer and by no other.
    void ExpectShapesFollow(const std::string& when) {
        Physics().Sync();
        for (CircleCollider2D* c : {front, back, tyre, pole}) {
            SCOPED_TRACE(when + ": " + c->Owner().Name());
            const b2Fixture* f = FixtureOf(c);
            ASSERT_NE(f, nullptr);
            const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
            b2Vec2 centre = f->GetBody()->GetWorldPoint(circle->m_p);
            const Transform& t = c->Owner().GetTransform();
            Vec2 expected = t.TransformPoint(c->Offset());
            EXPECT_NEAR(centre.x, expected.x, 1e-3f);
            EXPECT_NEAR(centre.y, expected.y, 1e-3f);
            Affine m = t.LocalToWorld();
            float widest = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
            EXPECT_NEAR(circle->m_radius, c->Radius() * widest, 1e-3f);
            int layer = c->Owner().Layer();
            EXPECT_EQ(Physics2D::OverlapPoint(expected, LayerMask{1u << layer}), c);
            EXPECT_NE(Physics2D::OverlapPoint(expected, LayerMask{~(1u << layer)}), c);
        }
    }

    SceneObject *holder = nullptr, *cart = nullptr, *wheel = nullptr, *rack = nullptr,
                *stand = nullptr, *post = nullptr, *shelf = nullptr;
    Rigidbody2D* body = nullptr;
    CircleCollider2D *front = nullptr, *back = nullptr, *tyre = nullptr, *pole = nullptr;
};

TEST_F(PhysicsPlacementTest, ShapesFollowEveryChangeToTheirPlacement) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    auto moveBy = [](SceneObject* o, Vec2 d) { o->GetTransform().Translate(d); };
    const Case cases[] = {
        {"nothing", [] {}},
        {"body's object moved",
         [&] {
             moveBy(cart, {2, -1});
         }},
        {"body's object turned",
         [this] { cart->GetTransform().SetRotation(cart->GetTransform().Rotation() + 60); }},
        {"body's object scaled", [this] { cart->GetTransform().SetLocalScale(1.5f); }},
        {"body's object scaled unevenly",
         [this] {
             cart->GetTransform().SetLocalScale({2, 0.5f});
         }},
        {"parent moved",
         [&] {
             moveBy(holder, {-3, 2});
         }},
        {"parent turned", [this] { holder->GetTransform().SetLocalRotation(45); }},
        {"parent scaled", [this] { holder->GetTransform().SetLocalScale(2); }},
        // Under an uneven scale the circles shear as the body turns: each
        // step of its own turning moves them within the body.
        {"parent scaled unevenly",
         [this] {
             holder->GetTransform().SetLocalScale({2, 1});
         }},
        {"parent mirrored",
         [this] {
             holder->GetTransform().SetLocalScale({-1, 1});
         }},
        {"child moved",
         [this] {
             wheel->GetTransform().SetLocalPosition({1, 1.5f});
         }},
        {"child turned", [this] { wheel->GetTransform().SetLocalRotation(90); }},
        {"child scaled", [this] { wheel->GetTransform().SetLocalScale(2); }},
        {"body re-parented, staying in place", [this] { cart->SetParent(shelf, true); }},
        {"body re-parented, keeping its local values", [this] { cart->SetParent(shelf, false); }},
        // Nothing written, nothing of the body moved: only the chain differs.
        {"child re-parented within the body", [this] { wheel->SetParent(rack, false); }},
        {"child re-parented off the body", [this] { wheel->SetParent(shelf, false); }},
        {"static object re-parented onto the body",
         [this] {
             post->SetParent(cart, false);
             post->GetTransform().SetLocalPosition({0, -2});
         }},
        {"body teleported",
         [this] {
             body->Teleport({-4, -4}, cart->GetTransform().Rotation());
         }},
        {"static object moved",
         [&] {
             moveBy(post, {0, -2});
         }},
        {"static object's parent scaled", [this] { stand->GetTransform().SetLocalScale(0.5f); }},
        {"static object's parent turned", [this] { stand->GetTransform().SetLocalRotation(90); }},
        {"layers changed",
         [this] {
             cart->SetLayer(3);
             wheel->SetLayer(4);
             post->SetLayer(5);
         }},
        {"offset changed",
         [this] {
             front->SetOffset({1.5f, -0.5f});
         }},
        {"radius changed", [this] { tyre->SetRadius(0.4f); }},
        {"collider added",
         [this] {
             front = AddCircle(cart, 0.3f, {0, -1.5f});
         }},
        {"moved and moved back to the very same place",
         [&] {
             Vec2 was = cart->GetTransform().Position();
             moveBy(cart, {5, 5});
             cart->GetTransform().SetPosition(was);
         }},
        {"scaled, stepped, scaled back",
         [this] {
             holder->GetTransform().SetLocalScale(2);
             Step();
             holder->GetTransform().SetLocalScale(1);
         }},
        {"scaled in its fixed update",
         [this] {
             cart->AddComponent<FixedUpdateAction>()->act = [this] {
                 cart->GetTransform().SetLocalScale(0.5f);
             };
             Step();
             ASSERT_EQ(cart->GetTransform().LocalScale(), Vec2(0.5f, 0.5f));
         }},
        {"scaled by a trigger between the step and the next",
         [this] {
             // A zone made where the cart is now reports it after the step
             // has moved it and written it back.
             SceneObject* zone = MakeZone(cart->GetTransform().Position(), {4, 4});
             zone->SetLayer(7);  // out of the checks' queries
             zone->AddComponent<ContactLog>()->onTriggerEnter = [this](Collider2D&) {
                 cart->GetTransform().SetLocalScale(1.25f);
             };
             Step();
             ASSERT_EQ(cart->GetTransform().LocalScale(), Vec2(1.25f, 1.25f));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Build();
        Step(10);
        ExpectShapesFollow("before");
        c.change();
        for (int i = 1; i <= 20; ++i) {
            Step();
            if (i == 1 || i == 20) ExpectShapesFollow("step " + std::to_string(i));
        }
    }
}

}  // namespace
}  // namespace lg::test
