/*
 * Builds ready-made scene objects by attaching colliders and, for bodies that a test moves or
 * joins, a Rigidbody2D, and hands them back for further set-up. Nothing is simulated by the
 * builders: a test places its objects, attaches a ContactLog where it wants to listen, steps the
 * world and then reads the counters. The ground and the zone carry no rigidbody and so stand still
 * as static shapes.
 */
#pragma once
// Small scenes for the physics tests: a ground, balls, boxes, zones, and a
// component that counts the contact and trigger callbacks it receives.

#include <functional>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Physics/Contact2D.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "support/WorldFixture.h"

namespace lg::test {

// Overrides all six callbacks, so it hears solid contacts and triggers alike. Counters only grow;
// a test that needs the change over some steps has to remember the earlier value.
class ContactLog : public Component {
public:
    int enter = 0, stay = 0, exit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    std::vector<Contact2D> enters;
    // Plain pointers to the colliders met, in order of entry. They are not cleared when a collider
    // is destroyed, so compare them only while it lives.
    std::vector<Collider2D*> triggerOthers;
    // Optional hooks that run inside the delivery, after the counter and the list are updated, so
    // a hook already sees its own event counted. An empty hook is skipped.
    std::function<void(const Contact2D&)> onEnter;
    std::function<void(Collider2D&)> onTriggerEnter;

    void OnContactEnter(const Contact2D& c) override {
        ++enter;
        enters.push_back(c);
        if (onEnter) onEnter(c);
    }
    void OnContactStay(const Contact2D&) override { ++stay; }
    void OnContactExit(const Contact2D&) override { ++exit; }
    void OnTriggerEnter(Collider2D& other) override {
        ++triggerEnter;
        triggerOthers.push_back(&other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay(Collider2D&) override { ++triggerStay; }
    void OnTriggerExit(Collider2D&) override { ++triggerExit; }
};

class PhysicsTest : public WorldTest {
protected:
    PhysicsWorld& Physics() { return GetWorld().System<PhysicsWorld>(); }

    /// A static box whose top is at `top`.
    static SceneObject* MakeGround(float top = 0.0f, float width = 40.0f) {
        SceneObject* g = SceneObject::Create("Ground");
        // The box is 1 high and centred on its object, so the centre lies half a unit below the
        // wanted top: top 0 gives y -0.5.
        g->GetTransform().SetLocalPosition({0, top - 0.5f});
        g->AddComponent<BoxCollider2D>()->SetSize({width, 1.0f});
        return g;
    }
    static SceneObject* MakeBall(Vec2 at, float radius = 0.5f,
                                 BodyType2D type = BodyType2D::Dynamic) {
        SceneObject* b = SceneObject::Create("Ball");
        b->GetTransform().SetLocalPosition(at);
        // Even a Static ball gets a rigidbody, which lets a joint name it as its connected body.
        b->AddComponent<Rigidbody2D>()->SetBodyType(type);
        b->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return b;
    }
    /// A trigger box without a rigidbody (a static zone).
    static SceneObject* MakeZone(Vec2 at, Vec2 size) {
        SceneObject* z = SceneObject::Create("Zone");
        z->GetTransform().SetLocalPosition(at);
        auto* box = z->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(true);
        return z;
    }
    /// A body with one circle per point along x, like a drawn stroke.
    static SceneObject* MakeStroke(Vec2 start, int points, float spacing, float radius,
                                   BodyType2D type) {
        SceneObject* s = SceneObject::Create("Stroke");
        s->GetTransform().SetLocalPosition(start);
        s->AddComponent<Rigidbody2D>()->SetBodyType(type);
        for (int i = 0; i < points; ++i) {
            auto* c = s->AddComponent<CircleCollider2D>();
            c->SetRadius(radius);
            // Offsets grow from the object's own position, so `start` is the first circle and not
            // the middle: 4 points at spacing 0.5 sit at 0, 0.5, 1 and 1.5.
            c->SetOffset({i * spacing, 0});
        }
        return s;
    }
};

}  // namespace lg::test
